#include "BenchContent.h"
#include "BenchMain.h"
#include "store/ExamHolder.h"
#include "store/Wrappers.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// The store's loads and writes at growing bank sizes, each row timed as a first run and warm ones.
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
        QList<QuestionWrapperPtr> kept; // freeing a result is not counted
        BenchRuns::measure(
            runs(size), [&] { paired = ::pairQuestions(questions, states); },
            [&] { kept = std::move(paired); });
        paired = kept;
        QCOMPARE(paired.size(), size);
        QVERIFY(paired.last()->state.favorited == (size % 7 == 0));
    }

    void fetchQuestions_data() { addSizeRows(true); }
    void fetchQuestions() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticeQuestion> questions;
        QList<PracticeQuestion> kept;
        BenchRuns::measure(
            runs(size), [&] { questions = ::fetchQuestions(); },
            [&] { kept = std::move(questions); });
        questions = kept;
        QVERIFY(!questions.isEmpty());
    }

    void loadQuestionStates_data() { addSizeRows(true); }
    void loadQuestionStates() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticeQuestionState> states;
        QList<PracticeQuestionState> kept;
        BenchRuns::measure(
            runs(size), [&] { states = ::loadQuestionStates(); },
            [&] { kept = std::move(states); });
        states = kept;
        QVERIFY(!states.isEmpty());
    }

    void setupExamDashboardData_data() { addSizeRows(true); }
    void setupExamDashboardData() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder holder;
        BenchRuns::measure(runs(size), [&] { holder.setupExamDashboardData(); });
        QVERIFY(!holder.sections().isEmpty());
    }

    // Drawing an exam of the "all questions" row: the shuffle of the whole pool.
    void drawExam_data() { addSizeRows(true); }
    void drawExam() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder holder;
        holder.setupExamDashboardData();
        BenchRuns::measure(21, [&] { holder.prepareExam(ExamKind::All); });
        QVERIFY(!holder.list().isEmpty());
    }

    // One favourite toggle: should not grow with the bank.
    void addToFavorites_data() { addSizeRows(true); }
    void addToFavorites() {
        QFETCH(int, size);
        bank->use(size);
        const QuestionWrapperPtr wrapper = ::pairQuestions(::fetchQuestions(), {}).first();
        BenchRuns::measure(101, [&] { ExamHolder::AddToFavorites(*wrapper); });
    }

private:
    // A first run and ten warm ones; four warm ones at 20,000 questions.
    static int runs(int size) { return size == 20000 ? 5 : 11; }

    std::unique_ptr<BenchBank> bank;
};

BENCH_MAIN(BenchStore)
#include "bench_store.moc"
