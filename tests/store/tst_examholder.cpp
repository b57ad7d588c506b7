#include "store/ExamHolder.h"
#include "store/SettingsKeys.h"

#include "ExamHolderAccess.h"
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

// Question ids 0 .. n-1, for shuffling.
QList<int64_t> numberedPool(int n) {
    QList<int64_t> pool;
    for (int i = 0; i < n; ++i)
        pool.append(i);
    return pool;
}

// The fixture bank's text of each question, by id.
QHash<int64_t, QString> bankTexts() {
    QHash<int64_t, QString> texts;
    for (const PracticeQuestion& q : fetchQuestions())
        texts.insert(q.id, q.question);
    return texts;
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
        holder->setListener(dashboard.get());
        holder->setStateChangeDelegate(dashboard.get());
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
        QCOMPARE(dashboard->sections.first().questionIds.size(), 12);

        markPracticed(5);
        for (const PracticeQuestion& q : fetchQuestions())
            ExamHolder::AddToFavorites({q, {q.id, false, false, false, "en"}});
        holder->setupExamDashboardData();
        QCOMPARE(indexes(dashboard->sections), QList<int>({0, 2, 3}));
        QCOMPARE(dashboard->sections.first().subText,
                 QStringLiteral("practice_subtitle5practice_subtitle2"));
        QCOMPARE(dashboard->sections.first().image, QStringLiteral("practice_questions"));
        QCOMPARE(dashboard->sections.at(2).questionIds.size(), 12);
        // The pools keep the bank's order.
        QCOMPARE(dashboard->sections.at(0).questionIds.first(),
                 dashboard->sections.at(1).questionIds.first());
    }

    // Rows 0, 1 and 3 appear once their pool holds one exam (ALASKA: 5 questions), each alone.
    void rowAppearsAtOneExam_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("subText"); // of the row, when it appears
        const std::pair<int, const char*> kinds[] = {{0, "practice_subtitle5practice_subtitle2"},
                                                     {1, "wrong_quiz_subtitle5."},
                                                     {3, "favorites_subtitle"}};
        for (const auto& [kind, subText] : kinds) {
            QList<int> withRow = {kind, 2};
            std::sort(withRow.begin(), withRow.end());
            const QByteArray name = "kind " + QByteArray::number(kind);
            QTest::newRow(name + ", one short") << kind << 4 << QList<int>{2} << QString();
            QTest::newRow(name + ", one exam") << kind << 5 << withRow << QString(subText);
        }
    }
    void rowAppearsAtOneExam() {
        QFETCH(int, kind);
        QFETCH(int, marked);
        QFETCH(QList<int>, rows);
        QFETCH(QString, subText);
        loadQuestionStates();
        QList<int64_t> ids;
        for (const PracticeQuestion& q : fetchQuestions().mid(0, marked)) {
            const QuestionWrapper wrapper{q, {q.id, false, false, false, "en"}};
            if (kind == 0)
                ExamHolder::addQuestionToPracticeList(wrapper);
            else if (kind == 1)
                ExamHolder::recordQuizAnswer(wrapper, false);
            else
                ExamHolder::AddToFavorites(wrapper);
            ids.append(q.id);
        }
        holder->setupExamDashboardData();
        QCOMPARE(indexes(dashboard->sections), rows);
        if (rows.size() == 2) {
            const ExamType& row = dashboard->sections.at(kind == 3 ? 1 : 0);
            QCOMPARE(row.questionIds, ids);
            QCOMPARE(row.subText, subText);
        }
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
            QCOMPARE(row.questionIds.size(), 12);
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
        QCOMPARE(holder->selectedState()->title, title);
        QCOMPARE(holder->states().size(), 3);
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
        const QHash<int64_t, QString> texts = bankTexts();
        for (const ExamQuestionPtr& e : questions) {
            ids.insert(e->question->q.id);
            QVERIFY(!e->answeredOption && !e->answeredIndex);
            // Read with its text and paired with the learner's marks.
            QCOMPARE(e->question->q.question, texts.value(e->question->q.id));
            QCOMPARE(e->question->state.questionId, e->question->q.id);
            QCOMPARE(e->question->state.locale, QStringLiteral("en"));
        }
        QCOMPARE(ids.size(), size_t(12));
        QCOMPARE(holder->list(), questions);
        QCOMPARE(holder->poolSize(), 12);
    }

    // The exam of a row holds questions of that row only, each with its text and its marks.
    void drawnQuestionsComeFromTheRow() {
        loadQuestionStates();
        const QList<PracticeQuestion> bank = fetchQuestions();
        QSet<int64_t> favorites;
        for (const PracticeQuestion& q : bank.mid(3, 6)) {
            ExamHolder::AddToFavorites({q, {q.id, false, false, false, "en"}});
            favorites.insert(q.id);
        }
        holder->setupExamDashboardData(); // ALASKA: 5 of the 6 favourites
        holder->prepareExam(ExamKind::Favorites);
        QCOMPARE(holder->list().size(), 5);
        QCOMPARE(holder->poolSize(), 6);
        const QHash<int64_t, QString> texts = bankTexts();
        for (const ExamQuestionPtr& e : holder->list()) {
            QVERIFY(favorites.contains(e->question->q.id));
            QVERIFY(e->question->state.favorited);
            QVERIFY(!e->question->state.practiced);
            QCOMPARE(e->question->q.question, texts.value(e->question->q.id));
        }
    }

    // A question drawn again is the same wrapper: a favourite marked during one exam shows in
    // the next, and in the exam of another row.
    void favouriteMarkedDuringAnExamShowsInTheNext() {
        loadQuestionStates();
        for (const PracticeQuestion& q : fetchQuestions())
            ExamHolder::addQuestionToPracticeList({q, {q.id, false, false, false, "en"}});
        stateSelectedIndexKey().set(3); // OREGON: every question in every exam
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        const QuestionWrapperPtr marked = holder->list().first()->question;
        ExamHolder::AddToFavorites(*marked);
        marked->state.favorited = true; // as the exam page does
        holder->prepareExam(ExamKind::Practiced);
        const auto again = std::find_if(
            holder->list().cbegin(), holder->list().cend(),
            [&marked](const ExamQuestionPtr& e) { return e->question->q.id == marked->q.id; });
        QVERIFY(again != holder->list().cend());
        QCOMPARE((*again)->question, marked);
        QVERIFY((*again)->question->state.favorited);
    }

    // A bank smaller than the state's exam (OREGON asks 12) is drawn whole.
    void smallPoolIsDrawnWhole() {
        DatabaseQueue(environment->bundlePath() + QStringLiteral("/rok_exam.db"))
            .write([](Database& db) {
                db.execute(QStringLiteral("DELETE FROM question_en WHERE id NOT IN "
                                          "(SELECT id FROM question_en LIMIT 4)"));
            });
        stateSelectedIndexKey().set(3);
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list().size(), 4);
        QCOMPARE(dashboard->exams.first().second, 4);
    }

    void examSizeFollowsTheState() {
        holder->setupExamDashboardData(); // ALASKA: 5
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list().size(), 5);
        QCOMPARE(dashboard->exams.first().second, 12);
    }

    // The drawn questions cannot be read: the exam is not opened, and the last one stays.
    void failedDrawPrintsAndOpensNothing() {
        holder->setupExamDashboardData();
        QFile content(environment->bundlePath() + QStringLiteral("/rok_exam.db"));
        QVERIFY(content.open(QIODevice::WriteOnly) && content.write(QByteArray(4096, 'x')) > 0);
        content.close();
        QTest::ignoreMessage(QtInfoMsg, "prepareExam:Issue with db");
        holder->prepareExam(ExamKind::All);
        QVERIFY(dashboard->exams.isEmpty());
        QVERIFY(holder->list().isEmpty());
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
        QVERIFY(holder->list().isEmpty());
    }

    void shuffleIsAPermutationInAnyOrder() {
        const QList<int64_t> pool = numberedPool(6);
        std::set<int64_t> firsts;
        for (int round = 0; round < 200; ++round) {
            QList<int64_t> shuffled = pool;
            secureShuffle(shuffled);
            QCOMPARE(std::set<int64_t>(shuffled.cbegin(), shuffled.cend()),
                     std::set<int64_t>(pool.cbegin(), pool.cend()));
            firsts.insert(shuffled.first());
        }
        QCOMPARE(firsts.size(), size_t(6)); // every item reaches the front
    }

    // Each order of three items comes up about a sixth of the time; a shuffle drawing from the
    // whole range at every step would favour some orders by a quarter.
    void shuffleGivesEveryOrderEvenly() {
        const QList<int64_t> pool = numberedPool(3);
        std::map<QList<int64_t>, int> orders;
        const int rounds = 12000;
        for (int round = 0; round < rounds; ++round) {
            QList<int64_t> shuffled = pool;
            secureShuffle(shuffled);
            ++orders[shuffled];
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
        ExamHolderAccess::setSelectedState(*holder, State(1, "X", int64_t(exam.size()), correct));
        ExamHolderAccess::setList(*holder, exam);
        QCOMPARE(holder->isPassed(), passed);
        QCOMPARE(holder->correctCount(), qsizetype(right));
    }

    void tryAgainOffersTheSameQuestionsWithoutAnswers() {
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        for (const ExamQuestionPtr& question : holder->list()) {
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
        QCOMPARE(holder->states().size(), 3);
    }

    // A reset holder is as new: no listener is told, and nothing of the last exam is left.
    void resetForgetsEverything() {
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        holder->setLastSelectedExamIndex(ExamKind::Favorites);
        holder->reset();
        QVERIFY(!holder->listener());
        QVERIFY(holder->states().isEmpty() && !holder->selectedState());
        QVERIFY(holder->sections().isEmpty() && holder->list().isEmpty());
        QCOMPARE(holder->poolSize(), 0);
        QCOMPARE(holder->lastSelectedExamIndex(), ExamKind::All);
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        QCOMPARE(dashboard->exams.size(), 1);
        QCOMPARE(holder->list().size(), 5);
    }

    void failedStateLoadPrintsAndChangesNothing() {
        // The content file is no database at all.
        QFile content(environment->bundlePath() + QStringLiteral("/rok_exam.db"));
        QVERIFY(content.open(QIODevice::WriteOnly) && content.write(QByteArray(4096, 'x')) > 0);
        content.close();
        QTest::ignoreMessage(QtInfoMsg, "Issue with db");
        holder->loadStates();
        QVERIFY(holder->states().isEmpty());
        QVERIFY(!holder->selectedState());
        QVERIFY(dashboard->states.isEmpty());
    }

    void reportsToNobodyOnceTheListenerIsGone() {
        dashboard.reset();
        holder->setupExamDashboardData();
        holder->prepareExam(ExamKind::All);
        QCOMPARE(holder->list().size(), 5);
    }

    void failedSetupPrintsAndKeepsRows() {
        holder->setupExamDashboardData();
        const int before = int(holder->sections().size());
        // A folder where the progress file should be: it cannot be opened.
        QFile::remove(environment->progressDatabasePath());
        QDir().mkpath(environment->progressDatabasePath());
        QTest::ignoreMessage(QtInfoMsg, "setupExamDashboardData:Issue with db");
        holder->setupExamDashboardData();
        QCOMPARE(int(holder->sections().size()), before);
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
