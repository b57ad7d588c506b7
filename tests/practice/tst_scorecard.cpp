#include "ExamHolderAccess.h"
#include "ExamTestSupport.h"
#include "frame/BackRoute.h"
#include "frame/views/VerticalAlignedLabel.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/StateLimits.h"

#include <QLabel>
#include <QPushButton>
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
    void favouriteMarkIsStored();
    void tryAgainAndNewTest();
    void backReturnsToTheDashboard();

private:
    ScoreboardViewController* openScorecard();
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

void TestScorecard::verdicts_data() {
    QTest::addColumn<QString>("answer"); // "right", "wrong" or "" (unanswered)
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("right") << "right"
                           << "ic_correct_result"
                           << "correct";
    QTest::newRow("wrong") << "wrong"
                           << "ic_incorrect_result"
                           << "incorrect";
    QTest::newRow("unanswered") << ""
                                << "ic_unanswered_result"
                                << "unanswered";
}

void TestScorecard::verdicts() {
    QFETCH(QString, answer);
    QFETCH(QString, icon);
    QFETCH(QString, verdict);
    const QList<ExamQuestionPtr> exam = examOf({504});
    const PracticeQuestion q = fixtureQuestion(504);
    const QString given =
        answer == "right" ? q.rightOptionText().value() : (q.answer == "1" ? q.b : q.a);
    if (!answer.isEmpty())
        exam.first()->answeredOption = given;
    ScoreCardCell* row = openScorecard()->cells().first();
    QVERIFY(qobject_cast<ScoreCardTextCell*>(row));
    QCOMPARE(row->questionLabel->text(), "Q: " + q.question);
    QCOMPARE(row->correctImage->property("imageName").toString(), icon);
    QCOMPARE(row->answerLine()->property("verdict").toString(), verdict);
    QCOMPARE(row->answerLine()->text(), L("Your Answer: ") + (answer.isEmpty() ? "" : given));
    QCOMPARE(row->rightAnswerLine()->text(), q.rightOptionText().value());
}

void TestScorecard::limitText_data() {
    QTest::addColumn<qint64>("id");
    QTest::addColumn<bool>("answerA");
    QTest::addColumn<QString>("right"); // "limit" or the option's own text
    QTest::addColumn<QString>("verdict");
    QTest::newRow("575 answered a") << qint64(575) << true << "limit"
                                    << "correct";
    QTest::newRow("502 unanswered") << qint64(502) << false << "limit"
                                    << "unanswered";
    QTest::newRow("563 answered a (answer is b)") << qint64(563) << true << "b"
                                                  << "incorrect";
}

void TestScorecard::limitText() {
    QFETCH(qint64, id);
    QFETCH(bool, answerA);
    QFETCH(QString, right);
    QFETCH(QString, verdict);
    const QList<ExamQuestionPtr> exam = examOf({id});
    const PracticeQuestion q = fixtureQuestion(id);
    if (answerA)
        exam.first()->answeredOption = q.a;
    ScoreCardCell* row = openScorecard()->cells().first();
    const QString limit = QStringLiteral("0.01%");
    QCOMPARE(row->rightAnswerLine()->text(), right == "limit" ? limit : q.b);
    QCOMPARE(row->answerLine()->property("verdict").toString(), verdict);
    const QString shownAnswer = !answerA ? QString() : (q.answer == "1" ? limit : q.a);
    QCOMPARE(row->answerLine()->text(), L("Your Answer: ") + shownAnswer);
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

    const QList<ScoreCardCell*> rows = openScorecard()->cells();
    QCOMPARE(rows.size(), 3);
    QVERIFY(qobject_cast<ScoreCardImageCell*>(rows.at(0)));
    QCOMPARE(rows.at(0)->height(), 240);
    QVERIFY(qobject_cast<ScoreCardTextCell*>(rows.at(1)));
    QCOMPARE(rows.at(1)->height(), 200);
    QCOMPARE(rows.at(2)->rightAnswerLine()->text(), pictured.a);
    QCOMPARE(rows.at(2)->answerLine()->text(), L("Your Answer: ") + pictured.a);
    QCOMPARE(rows.at(2)->answerLine()->property("verdict").toString(), QStringLiteral("correct"));
}

void TestScorecard::longTextsGrowTheRow() {
    const QList<ExamQuestionPtr> exam = examOf({501});
    PracticeQuestion long501 = fixtureQuestion(501);
    long501.question =
        QStringLiteral("¿Qué debe hacer cuando ve esta situación en la carretera? ").repeated(6);
    exam.first()->question->q = long501;
    ScoreboardViewController* scorecard = openScorecard();
    scorecard->resize(390, 844);
    QCoreApplication::processEvents();
    ScoreCardCell* row = scorecard->cells().first();
    QVERIFY(row->height() > 200);
    QLabel* question = row->findChild<VerticalAlignedLabel*>();
    QVERIFY(question->height() >= question->heightForWidth(question->width()));
    // The screen has room to spare below the one row: the row still keeps to its content, with
    // no gap under the question.
    QCOMPARE(row->height(), row->heightForWidth(row->width()));
    QCOMPARE(question->height(), question->heightForWidth(question->width()));
}

void TestScorecard::favouriteMarkIsStored() {
    loadQuestionStates();
    const QList<ExamQuestionPtr> exam = examOf({501, 503});
    const QList<ScoreCardCell*> rows = openScorecard()->cells();
    QVERIFY(!rows.at(0)->favIcon->property("favorited").toBool());
    tap(rows.at(0)->favIcon);
    QVERIFY(exam.at(0)->question->state.favorited);
    QVERIFY(rows.at(0)->favIcon->property("favorited").toBool());
    QVERIFY(storedState(501) && storedState(501)->favorited);
    QVERIFY(!rows.at(1)->favIcon->property("favorited").toBool()); // its own mark only
    tap(rows.at(0)->favIcon);
    QVERIFY(!rows.at(0)->favIcon->property("favorited").toBool());
    QVERIFY(!storedState(501)->favorited);
}

void TestScorecard::tryAgainAndNewTest() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    dashboard->examTypeClicked(dashboard->sections().first()); // all questions
    const QList<ExamQuestionPtr> taken = ExamHolder::shared().list();
    taken.first()->answeredOption = QStringLiteral("kept");
    ScoreboardViewController* scorecard = openScorecard();

    tap(scorecard->btnTryAgain);
    auto* again = top<StartQuizViewController>();
    QVERIFY(again);
    QCOMPARE(again->features().first()->question, taken.first()->question);
    QVERIFY(!again->features().first()->answeredOption); // a retake starts without answers
    QCOMPARE(again->section()->index, ExamKind::All);

    navigation()->pop(false);
    tap(scorecard->btnNewTest);
    auto* fresh = top<StartQuizViewController>();
    QVERIFY(fresh && fresh != again);
    QCOMPARE(fresh->section()->index, ExamKind::All);
    QCOMPARE(fresh->total(), 12);
    QCOMPARE(fresh->features(), ExamHolder::shared().list());
    QVERIFY(fresh->features().first() != taken.first());
    QCOMPARE(scorecard->list, taken); // the scorecard keeps the exam it showed
}

void TestScorecard::backReturnsToTheDashboard() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    navigation()->push(new ViewController, false);
    ScoreboardViewController* scorecard = openScorecard();
    tap(scorecard->backBtn);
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
