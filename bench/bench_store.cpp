#include "BenchContent.h"
#include "BenchMain.h"
#include "store/ExamHolder.h"
#include "store/Wrappers.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// The store's loads and writes at growing bank sizes.
class BenchStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { bank = std::make_unique<BenchBank>(); }
    void cleanupTestCase() { bank.reset(); }

    void pairQuestions_data() { addSizeRows(false); }
    void pairQuestions() {
        QFETCH(int, size);
        const QList<PracticeQuestion> questions = makeQuestions(size);
        const QList<PracticeQuestionState> states = makeStates(questions);
        QList<QuestionWrapperPtr> paired;
        QBENCHMARK {
            paired = ::pairQuestions(questions, states);
        }
        QCOMPARE(paired.size(), size);
        QVERIFY(paired.last()->state.favorited == (size % 7 == 0));
    }

    void fetchQuestions_data() { addSizeRows(true); }
    void fetchQuestions() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticeQuestion> questions;
        QBENCHMARK {
            questions = ::fetchQuestions();
        }
        QVERIFY(!questions.isEmpty());
    }

    void loadQuestionStates_data() { addSizeRows(true); }
    void loadQuestionStates() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticeQuestionState> states;
        QBENCHMARK {
            states = ::loadQuestionStates();
        }
        QVERIFY(!states.isEmpty());
    }

    void setupExamDashboardData_data() { addSizeRows(true); }
    void setupExamDashboardData() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder holder;
        QBENCHMARK {
            holder.setupExamDashboardData();
        }
        QVERIFY(!holder.sections().isEmpty());
    }

    // Drawing an exam of the "all questions" row: the shuffle of the whole pool.
    void drawExam_data() { addSizeRows(true); }
    void drawExam() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder holder;
        holder.setupExamDashboardData();
        QBENCHMARK {
            holder.prepareExam(ExamKind::All);
        }
        QVERIFY(!holder.list().isEmpty());
    }

    // One favourite toggle: should not grow with the bank.
    void addToFavorites_data() { addSizeRows(true); }
    void addToFavorites() {
        QFETCH(int, size);
        bank->use(size);
        const QuestionWrapperPtr wrapper = ::pairQuestions(::fetchQuestions(), {}).first();
        QBENCHMARK {
            ExamHolder::AddToFavorites(*wrapper);
        }
    }

private:
    std::unique_ptr<BenchBank> bank;
};

BENCH_MAIN(BenchStore)
#include "bench_store.moc"
