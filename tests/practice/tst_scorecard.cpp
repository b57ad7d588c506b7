#include "ExamHolderAccess.h"
#include "ExamTestSupport.h"
#include "Scenario.h"
#include "TestFiles.h"
#include "frame/BackRoute.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ScoreCardCells.h"
#include "practice/ScoreCardModel.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/DatabaseNames.h"
#include "store/StateLimits.h"

#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TestScorecard : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void verdicts_data();
    void verdicts();
    void limitText_data();
    void limitText();
    void rowHeightsFollowThePicture();
    void longTextsGrowTheRow();
    void heartTaps_data();
    void heartTaps();
    void failedWriteShowsTheStoredHeart();
    void heartShowsTheMarkOfTheFileInPlace();
    void dragScrollsWithoutTapping();
    void tryAgainAndNewTest();
    void backReturnsToTheDashboard();

private:
    ScoreboardViewController* openScorecard();
    static QListView* listOf(const ScoreboardViewController* scorecard);
    static QVariant rowData(const ScoreboardViewController* scorecard, int row, int role);
    // The heart of the row, in the list's viewport.
    static QPoint heartOf(const ScoreboardViewController* scorecard, int row);
};

void TestScorecard::initTestCase() {
    PracticeScreenTest::initTestCase();
    setupStateLimits();
}

void TestScorecard::init() {
    PracticeScreenTest::init();
    selectState(2); // NEW JERSEY: limit 0.01
}

ScoreboardViewController* TestScorecard::openScorecard() {
    auto* scorecard = new ScoreboardViewController;
    navigation()->push(scorecard, false);
    return scorecard;
}

QListView* TestScorecard::listOf(const ScoreboardViewController* scorecard) {
    return child<QListView>(scorecard, "tableView");
}

QVariant TestScorecard::rowData(const ScoreboardViewController* scorecard, int row, int role) {
    const QAbstractItemModel* model = listOf(scorecard)->model();
    return model->index(row, 0).data(role);
}

QPoint TestScorecard::heartOf(const ScoreboardViewController* scorecard, int row) {
    QListView* list = listOf(scorecard);
    const QModelIndex index = list->model()->index(row, 0);
    auto* cell = qobject_cast<ScoreCardCell*>(list->itemDelegate());
    return cell->favIconRect(index, list->visualRect(index)).center();
}

void TestScorecard::verdicts_data() {
    QTest::addColumn<QString>("answer");     // "right", "wrong" or "" (unanswered)
    QTest::addColumn<QString>("rightDigit"); // the question's answer digit; "" keeps the fixture's
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("verdict");
    QTest::newRow("right") << "right"
                           << ""
                           << "ic_correct_result" << int(ScoreVerdict::Correct);
    QTest::newRow("wrong") << "wrong"
                           << ""
                           << "ic_incorrect_result" << int(ScoreVerdict::Incorrect);
    QTest::newRow("unanswered") << ""
                                << ""
                                << "ic_unanswered_result" << int(ScoreVerdict::Unanswered);
    // A question naming no right option: no right answer and no verdict colour.
    QTest::newRow("no right option, answered")
        << "wrong"
        << "9"
        << "ic_incorrect_result" << int(ScoreVerdict::Unjudged);
    QTest::newRow("no right option, unanswered")
        << ""
        << "9"
        << "ic_unanswered_result" << int(ScoreVerdict::Unjudged);
}

void TestScorecard::verdicts() {
    QFETCH(QString, answer);
    QFETCH(QString, rightDigit);
    QFETCH(QString, icon);
    QFETCH(int, verdict);
    const QList<ExamQuestionPtr> exam = examOf({504});
    PracticeQuestion& q = exam.first()->question->q;
    const QString right = q.rightOptionText().value();
    const QString given = answer == "right" ? right : (q.answer == "1" ? q.b : q.a);
    if (!answer.isEmpty())
        exam.first()->answeredOption = given;
    if (!rightDigit.isEmpty())
        q.answer = rightDigit;
    ScoreboardViewController* scorecard = openScorecard();
    QCOMPARE(rowData(scorecard, 0, Qt::DisplayRole).toString(), "Q: " + q.question);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::VerdictImageRole).toString(), icon);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::VerdictRole).toInt(), verdict);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::AnswerRole).toString(),
             L("Your Answer: ") + (answer.isEmpty() ? "" : given));
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::RightAnswerRole).toString(),
             rightDigit.isEmpty() ? right : QString());
}

void TestScorecard::limitText_data() {
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("answerA");
    QTest::addColumn<QString>("right"); // "limit" or the option's own text
    QTest::addColumn<int>("verdict");
    QTest::newRow("575 answered a") << qint64(575) << true << "limit" << int(ScoreVerdict::Correct);
    QTest::newRow("502 unanswered")
        << qint64(502) << false << "limit" << int(ScoreVerdict::Unanswered);
    QTest::newRow("563 answered a (answer is b)")
        << qint64(563) << true << "b" << int(ScoreVerdict::Incorrect);
}

void TestScorecard::limitText() {
    QFETCH(qint64, id);
    QFETCH(bool, answerA);
    QFETCH(QString, right);
    QFETCH(int, verdict);
    const QList<ExamQuestionPtr> exam = examOf({id});
    const PracticeQuestion q = fixtureQuestion(id);
    if (answerA)
        exam.first()->answeredOption = q.a;
    ScoreboardViewController* scorecard = openScorecard();
    const QString limit = QStringLiteral("0.01%");
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::RightAnswerRole).toString(),
             right == "limit" ? limit : q.b);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::VerdictRole).toInt(), verdict);
    const QString shownAnswer = !answerA ? QString() : (q.answer == "1" ? limit : q.a);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::AnswerRole).toString(),
             L("Your Answer: ") + shownAnswer);
}

void TestScorecard::rowHeightsFollowThePicture() {
    const QList<ExamQuestionPtr> exam = examOf({506, 575});
    // A limit question with a picture shows option a as stored.
    PracticeQuestion pictured = fixtureQuestion(575);
    pictured.image = QStringLiteral("fixture_sign");
    auto wrapper = std::make_shared<QuestionWrapper>(
        QuestionWrapper{pictured, PracticeQuestionState(575, false, false, false, "en")});
    auto entry = std::make_shared<ExamQuestion>(wrapper);
    entry->answeredOption = pictured.a;
    ExamHolderAccess::setList(ExamHolder::shared(), QList<ExamQuestionPtr>(exam) << entry);

    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    QCOMPARE(list->model()->rowCount(), 3);
    // The list keeps 4 points above its first row and 12 under its last.
    const QAbstractItemModel* model = list->model();
    QCOMPARE(list->visualRect(model->index(0, 0)).height(), ScoreCardCell::imageRowHeight + 4);
    QCOMPARE(list->visualRect(model->index(1, 0)).height(), ScoreCardCell::textRowHeight);
    QCOMPARE(list->visualRect(model->index(2, 0)).height(), ScoreCardCell::imageRowHeight + 12);
    QCOMPARE(rowData(scorecard, 2, ScoreCardModel::RightAnswerRole).toString(), pictured.a);
    QCOMPARE(rowData(scorecard, 2, ScoreCardModel::AnswerRole).toString(),
             L("Your Answer: ") + pictured.a);
    QCOMPARE(rowData(scorecard, 2, ScoreCardModel::VerdictRole).toInt(),
             int(ScoreVerdict::Correct));
}

void TestScorecard::longTextsGrowTheRow() {
    const QList<ExamQuestionPtr> exam = examOf({501, 503});
    exam.first()->question->q.question =
        QStringLiteral("¿Qué debe hacer cuando ve esta situación en la carretera? ").repeated(6);
    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    const QModelIndex longRow = list->model()->index(0, 0);
    const int wide = list->visualRect(longRow).height();
    QVERIFY(wide > ScoreCardCell::textRowHeight + 4);
    // A short question keeps the standard height.
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).height(),
             ScoreCardCell::textRowHeight + 12);

    // A narrower window wraps the question into more lines: the row grows again.
    navigation()->resize(320, 844);
    QTRY_VERIFY(list->visualRect(longRow).height() > wide);
}

void TestScorecard::heartTaps_data() {
    QTest::addColumn<int>("taps");
    QTest::addColumn<bool>("favorited");
    QTest::newRow("one tap marks") << 1 << true;
    QTest::newRow("a second tap unmarks") << 2 << false;
    QTest::newRow("a third tap marks again") << 3 << true;
    // The second press of a quick pair arrives as a double click.
    QTest::newRow("a double tap marks and unmarks") << -2 << false;
}

void TestScorecard::heartTaps() {
    QFETCH(int, taps);
    QFETCH(bool, favorited);
    loadQuestionStates();
    const QList<ExamQuestionPtr> exam = examOf({501, 503});
    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    auto* cell = qobject_cast<ScoreCardCell*>(list->itemDelegate());
    QSignalSpy reports(cell, &ScoreCardCell::favoriteClicked);
    if (taps < 0) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
        taps = -taps;
    } else {
        // Quick taps, as a learner's finger makes them: each flips the mark once.
        for (int tap = 0; tap < taps; ++tap)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
    }
    QCOMPARE(reports.size(), taps);
    QCOMPARE(exam.at(0)->question->state.favorited, favorited);
    QCOMPARE(rowData(scorecard, 0, ScoreCardModel::FavoritedRole).toBool(), favorited);
    QVERIFY(storedState(501));
    QCOMPARE(storedState(501)->favorited, favorited);
    // Only the row tapped changes.
    QVERIFY(!exam.at(1)->question->state.favorited);
    QVERIFY(!storedState(503) || !storedState(503)->favorited);
}

// Nothing was stored: the heart shows the stored mark again, in the running exam too.
void TestScorecard::failedWriteShowsTheStoredHeart() {
    loadQuestionStates();
    const QList<ExamQuestionPtr> exam = examOf({501, 503});
    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    const QImage before = list->viewport()->grab().toImage();
    const FailingProgressWrites failing(progressDatabasePath(), questionTableName());
    FailingProgressWrites::expectFailure("AddToFavorites: Issue with db");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
    QVERIFY(!exam.at(0)->question->state.favorited);
    QVERIFY(!rowData(scorecard, 0, ScoreCardModel::FavoritedRole).toBool());
    QCOMPARE(list->viewport()->grab().toImage(), before);
    QVERIFY(!storedState(501));
}

// The file now in place marks the question favourite while the row shows it unmarked: the tap
// flips what the file holds, and the row shows the file's answer.
void TestScorecard::heartShowsTheMarkOfTheFileInPlace() {
    const QList<ExamQuestionPtr> exam = examOf({501, 503});
    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    const QImage unmarked = list->viewport()->grab().toImage();
    writeQuestionState(501, [](PracticeQuestionState& s) { s.favorited = true; });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, heartOf(scorecard, 0));
    QVERIFY(!storedState(501)->favorited);
    QVERIFY(!exam.at(0)->question->state.favorited);
    QVERIFY(!rowData(scorecard, 0, ScoreCardModel::FavoritedRole).toBool());
    QCOMPARE(list->viewport()->grab().toImage(), unmarked);
}

void TestScorecard::dragScrollsWithoutTapping() {
    loadQuestionStates();
    const QList<ExamQuestionPtr> exam = examOf({501, 502, 503, 504, 506, 563});
    ScoreboardViewController* scorecard = openScorecard();
    QListView* list = listOf(scorecard);
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    // A drag that starts on a heart scrolls the list and leaves the mark alone.
    drag(list->viewport(), heartOf(scorecard, 1), {0, -150});
    QTRY_VERIFY(list->verticalScrollBar()->value() > 0);
    QVERIFY(!exam.at(1)->question->state.favorited);
    QVERIFY(!storedState(exam.at(1)->question->q.id));
}

void TestScorecard::tryAgainAndNewTest() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    dashboard->examTypeClicked(dashboard->sections().first()); // all questions
    const QList<ExamQuestionPtr> taken = ExamHolder::shared().list();
    taken.first()->answeredOption = QStringLiteral("kept");
    ScoreboardViewController* scorecard = openScorecard();

    tap(child<QPushButton>(scorecard, "btnTryAgain"));
    auto* again = top<StartQuizViewController>();
    QVERIFY(again);
    QCOMPARE(again->features().first()->question, taken.first()->question);
    QVERIFY(!again->features().first()->answeredOption); // a retake starts without answers
    QCOMPARE(again->section()->index, ExamKind::All);

    navigation()->pop(false);
    tap(child<QPushButton>(scorecard, "btnNewTest"));
    auto* fresh = top<StartQuizViewController>();
    QVERIFY(fresh && fresh != again);
    QCOMPARE(fresh->section()->index, ExamKind::All);
    QCOMPARE(fresh->total(), 12);
    QCOMPARE(fresh->features(), ExamHolder::shared().list());
    QVERIFY(fresh->features().first() != taken.first());
    QCOMPARE(scorecard->list(), taken); // the scorecard keeps the exam it showed
}

void TestScorecard::backReturnsToTheDashboard() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    navigation()->push(new ViewController, false);
    ScoreboardViewController* scorecard = openScorecard();
    tap(child<QWidget>(scorecard, "backBtn"));
    QCOMPARE(navigation()->topViewController(), dashboard);

    navigation()->push(new ViewController, false);
    scorecard = openScorecard();
    PanGestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), scorecard->findChild<BackRoute*>());
    QVERIFY(!edge->delegate()->gestureRecognizerShouldBegin(edge));
    QCOMPARE(navigation()->topViewController(), dashboard);
}

QTEST_MAIN(TestScorecard)
#include "tst_scorecard.moc"
