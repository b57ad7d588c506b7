#include "store/ExamHolder.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <map>

#include <set>

namespace {

class Dashboard : public QObject, public ExamHolderDelegate, public ExamHolderStateDelegate {
public:
    void examPrepared(const QList<ExamQuestionPtr>& questions, int total) override {
        exams.append({questions, total});
    }
    void sectionsLoaded(const QList<ExamType>& loaded) override { sections = loaded; }
    void stateLoaded(const State& state) override { states.append(state.title); }

    QList<std::pair<QList<ExamQuestionPtr>, int>> exams;
    QList<ExamType> sections;
    QStringList states;
};

QList<int> indexes(const QList<ExamType>& sections) {
    QList<int> result;
    for (const ExamType& s : sections)
        result << int(s.index);
    return result;
}

ExamQuestionPtr answered(const QString& answer, const QString& a, const QString& b,
                         std::optional<QString> given) {
    auto wrapper = std::make_shared<QuestionWrapper>(
        QuestionWrapper{PracticeQuestion(1, "q", answer, a, b, "c", "d"),
                        PracticeQuestionState(1, false, false, false, "en")});
    auto question = std::make_shared<ExamQuestion>(wrapper);
    question->answeredOption = std::move(given);
    return question;
}

// Questions 0 .. n-1, for shuffling.
QList<QuestionWrapperPtr> numberedPool(int n) {
    QList<QuestionWrapperPtr> pool;
    for (int i = 0; i < n; ++i)
        pool.append(std::make_shared<QuestionWrapper>(
            QuestionWrapper{PracticeQuestion(i, "", "1", "", "", "", ""),
                            PracticeQuestionState(i, false, false, false, "en")}));
    return pool;
}

} // namespace

class TestExamHolder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<ExamHolder> holder;
    std::unique_ptr<Dashboard> dashboard;

    void markPracticed(int count) {
        int done = 0;
        for (const PracticeQuestion& q : fetchQuestions()) {
            if (done++ == count)
                break;
            ExamHolder::addQuestionToPracticeList({q, {q.id, false, false, false, "en"}});
        }
    }

private slots:
    void init() {
        environment = std::make_unique<TestEnvironment>();
        holder = std::make_unique<ExamHolder>();
        dashboard = std::make_unique<Dashboard>();
        holder->listener.set(dashboard.get());
        holder->stateChangeDelegate.set(dashboard.get());
    }
    void cleanup() {
        holder.reset();
        dashboard.reset();
        environment.reset();
    }

    // ALASKA (id 1) asks 5 questions: rows 0, 1 and 3 need 5 questions each.
    void dashboardOffersRowsWithEnoughQuestions() {
        loadQuestionStates();
        markPracticed(4);
        holder->setupExamDashboardData();
        QCOMPARE(dashboard->states, QStringList{"ALASKA"});
        QCOMPARE(indexes(dashboard->sections), QList<int>{2});
        QCOMPARE(dashboard->sections.first().questions.size(), 12);

        markPracticed(5);
        for (const PracticeQuestion& q : fetchQuestions())
            ExamHolder::AddToFavorites({q, {q.id, false, false, false, "en"}});
        holder->setupExamDashboardData();
        QCOMPARE(indexes(dashboard->sections), QList<int>({0, 2, 3}));
        QCOMPARE(dashboard->sections.first().subText,
                 QStringLiteral("practice_subtitle5practice_subtitle2"));
        QCOMPARE(dashboard->sections.first().image, QStringLiteral("practice_questions"));
        QCOMPARE(dashboard->sections.at(2).questions.size(), 12);
        // The same wrapper objects sit in every row.
        QVERIFY(dashboard->sections.at(0).questions.first() ==
                dashboard->sections.at(1).questions.first());
    }

    void dashboardRowsCarryTheirTextsAndImages() {
        loadQuestionStates();
        for (const PracticeQuestion& q : fetchQuestions()) {
            const QuestionWrapper wrapper{q, {q.id, false, false, false, "en"}};
            ExamHolder::addQuestionToPracticeList(wrapper);
            ExamHolder::recordQuizAnswer(wrapper, false);
            ExamHolder::AddToFavorites(wrapper);
        }
        holder->setupExamDashboardData();
        const QList<QStringList> expected = {
            {"practice_exam_title", "practice_subtitle12practice_subtitle2", "practice_questions"},
            {"wrong_quiz_title", "wrong_quiz_subtitle12.", "wrong_answered_quiz"},
            {"all_questions_title", "all_questions_subtitle", "all_questions"},
            {"favorites_title", "favorites_subtitle", "favorites_questions"}};
        QCOMPARE(indexes(dashboard->sections), QList<int>({0, 1, 2, 3}));
        for (int i = 0; i < expected.size(); ++i) {
            const ExamType& row = dashboard->sections.at(i);
            QCOMPARE(QStringList({row.text, row.subText, row.image}), expected.at(i));
            QCOMPARE(row.questions.size(), 12);
        }
    }

    void selectsTheStoredStateOrTheFirst_data() {
        QTest::addColumn<qint64>("index"); // 0: never stored
        QTest::addColumn<QString>("title");
        QTest::newRow("unset") << qint64(0) << "ALASKA";
        QTest::newRow("oregon") << qint64(3) << "OREGON";
        QTest::newRow("unknown id") << qint64(99) << "ALASKA";
    }
    void selectsTheStoredStateOrTheFirst() {
        QFETCH(qint64, index);
        QFETCH(QString, title);
        if (index)
            stateSelectedIndexKey().set(index);
        holder->setupExamDashboardData();
        QCOMPARE(holder->selectedState->title, title);
        QCOMPARE(holder->states.size(), 3);
    }

    void preparesAnExamFromTheShuffledPool() {
        stateSelectedIndexKey().set(3); // OREGON: 12 questions
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        QCOMPARE(dashboard->exams.size(), 1);
        const auto& [questions, total] = dashboard->exams.first();
        QCOMPARE(questions.size(), 12);
        QCOMPARE(total, 12);
        std::set<int64_t> ids;
        for (const ExamQuestionPtr& e : questions) {
            ids.insert(e->question->q.id);
            QVERIFY(!e->answeredOption && !e->answeredIndex);
        }
        QCOMPARE(ids.size(), size_t(12));
        QCOMPARE(holder->list, questions);
        QCOMPARE(holder->totalQuestions.size(), 12);
    }

    void smallPoolIsDrawnWhole() {
        stateSelectedIndexKey().set(3);
        holder->setupExamDashboardData();
        holder->sections.first().questions.resize(4);
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list.size(), 4);
        QCOMPARE(dashboard->exams.first().second, 4);
    }

    void examSizeFollowsTheState() {
        holder->setupExamDashboardData(); // ALASKA: 5
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list.size(), 5);
        QCOMPARE(dashboard->exams.first().second, 12);
    }

    void ignoresRowsItDoesNotHold_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        QTest::newRow("four") << 4;
        QTest::newRow("row not offered") << 0;
    }
    void ignoresRowsItDoesNotHold() {
        QFETCH(int, index);
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind(index));
        QVERIFY(dashboard->exams.isEmpty());
        QVERIFY(holder->list.isEmpty());
    }

    void shuffleIsAPermutationInAnyOrder() {
        const QList<QuestionWrapperPtr> pool = numberedPool(6);
        std::set<int64_t> firsts;
        for (int round = 0; round < 200; ++round) {
            QList<QuestionWrapperPtr> shuffled = pool;
            secureShuffle(shuffled);
            QCOMPARE(std::set<QuestionWrapperPtr>(shuffled.cbegin(), shuffled.cend()),
                     std::set<QuestionWrapperPtr>(pool.cbegin(), pool.cend()));
            firsts.insert(shuffled.first()->q.id);
        }
        QCOMPARE(firsts.size(), size_t(6)); // every item reaches the front
    }

    // Each order of three items comes up about a sixth of the time; a shuffle drawing from the
    // whole range at every step would favour some orders by a quarter.
    void shuffleGivesEveryOrderEvenly() {
        const QList<QuestionWrapperPtr> pool = numberedPool(3);
        std::map<QList<int64_t>, int> orders;
        const int rounds = 12000;
        for (int round = 0; round < rounds; ++round) {
            QList<QuestionWrapperPtr> shuffled = pool;
            secureShuffle(shuffled);
            QList<int64_t> order;
            for (const QuestionWrapperPtr& w : shuffled)
                order.append(w->q.id);
            ++orders[order];
        }
        QCOMPARE(orders.size(), size_t(6));
        // 2,000 expected, 41 one standard deviation; the biased shuffle is off by 222.
        for (const auto& [order, count] : orders)
            QVERIFY2(std::abs(count - rounds / 6) < 170, qPrintable(QString::number(count)));
    }

    void passTest_data() {
        QTest::addColumn<QList<ExamQuestionPtr>>("exam");
        QTest::addColumn<int64_t>("correct");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<int>("right");
        const QList<ExamQuestionPtr> twoRight = {
            answered("1", "yes", "no", "yes"), answered("2", "no", "yes", "yes"),
            answered("1", "yes", "no", "no"), answered("1", "yes", "no", std::nullopt)};
        QTest::newRow("reaches the mark") << twoRight << int64_t(2) << true << 2;
        QTest::newRow("below the mark") << twoRight << int64_t(3) << false << 2;
        QTest::newRow("same text in two options")
            << QList<ExamQuestionPtr>{answered("2", "same", "same", "same")} << int64_t(1) << true
            << 1;
        QTest::newRow("answer not 1 to 4")
            << QList<ExamQuestionPtr>{answered("5", "x", "y", "x")} << int64_t(1) << false << 0;
        const QList<ExamQuestionPtr> timedOut = {answered("1", "a", "b", std::nullopt)};
        QTest::newRow("all timed out, mark 0") << timedOut << int64_t(0) << true << 0;
        QTest::newRow("all timed out, mark 1") << timedOut << int64_t(1) << false << 0;
    }
    void passTest() {
        QFETCH(QList<ExamQuestionPtr>, exam);
        QFETCH(int64_t, correct);
        QFETCH(bool, passed);
        QFETCH(int, right);
        holder->selectedState = State(1, "X", int64_t(exam.size()), correct);
        holder->list = exam;
        QCOMPARE(holder->isPassed(), passed);
        QCOMPARE(holder->correctCount(), qsizetype(right));
    }

    void tryAgainOffersTheSameQuestionsWithoutAnswers() {
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        for (const ExamQuestionPtr& question : holder->list) {
            question->answeredOption = question->question->q.a;
            question->answeredIndex = 0;
        }
        holder->tryAgain();
        QCOMPARE(dashboard->exams.size(), 2);
        const auto& first = dashboard->exams.at(0).first;
        const auto& retake = dashboard->exams.at(1).first;
        QCOMPARE(retake.size(), first.size());
        for (qsizetype i = 0; i < retake.size(); ++i) {
            QCOMPARE(retake.at(i)->question, first.at(i)->question); // same order
            QVERIFY(!retake.at(i)->answeredOption);
            QVERIFY(!retake.at(i)->answeredIndex);
        }
        QCOMPARE(holder->correctCount(), 0); // the retake counts alone
    }

    void loadStatesReportsOnce() {
        holder->loadStates();
        holder->loadStates();
        QCOMPARE(dashboard->states, QStringList{"ALASKA"});
        QCOMPARE(holder->states.size(), 3);
    }

    void failedStateLoadPrintsAndChangesNothing() {
        // The content file is no database at all.
        QFile content(environment->bundlePath() + QStringLiteral("/rok_exam.db"));
        QVERIFY(content.open(QIODevice::WriteOnly) && content.write(QByteArray(4096, 'x')) > 0);
        content.close();
        QTest::ignoreMessage(QtInfoMsg, "Issue with db");
        holder->loadStates();
        QVERIFY(holder->states.isEmpty());
        QVERIFY(!holder->selectedState);
        QVERIFY(dashboard->states.isEmpty());
    }

    void reportsToNobodyOnceTheListenerIsGone() {
        dashboard.reset();
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list.size(), 5);
    }

    void failedSetupPrintsAndKeepsRows() {
        holder->setupExamDashboardData();
        const int before = int(holder->sections.size());
        // A folder where the progress file should be: it cannot be opened.
        QFile::remove(environment->progressDatabasePath());
        QDir().mkpath(environment->progressDatabasePath());
        QTest::ignoreMessage(QtInfoMsg, "setupExamDashboardData:Issue with db");
        holder->setupExamDashboardData();
        QCOMPARE(int(holder->sections.size()), before);
    }

    // The hash-map pairing gives the same wrappers as comparing every question with every row.
    void pairingMatchesTheScan() {
        const QList<PracticeQuestion> questions = fetchQuestions();
        const QList<PracticeQuestionState> states = {{575, true, false, true, "es"},
                                                     {501, false, true, false, "en"},
                                                     {999, true, true, true, "en"}};
        const QList<QuestionWrapperPtr> paired = pairQuestions(questions, states);
        QCOMPARE(paired.size(), questions.size());
        for (int i = 0; i < questions.size(); ++i) {
            PracticeQuestionState expected(questions.at(i).id, false, false, false, "en");
            for (const PracticeQuestionState& p : states) {
                if (p.questionId == questions.at(i).id)
                    expected =
                        PracticeQuestionState(p.questionId, p.favorited, p.practiced, p.quiz, "en");
            }
            const PracticeQuestionState& got = paired.at(i)->state;
            QCOMPARE(paired.at(i)->q.id, questions.at(i).id);
            QCOMPARE(got.questionId, expected.questionId);
            QCOMPARE(got.favorited, expected.favorited);
            QCOMPARE(got.practiced, expected.practiced);
            QCOMPARE(got.quiz, expected.quiz);
            QCOMPARE(got.locale, expected.locale);
        }
    }
};

QTEST_GUILESS_MAIN(TestExamHolder)
#include "tst_examholder.moc"
