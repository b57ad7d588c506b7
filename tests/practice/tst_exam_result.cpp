#include "ExamTestSupport.h"
#include "ScreenTest.h"
#include "frame/BackRoute.h"
#include "platform/Animations.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/ExamHolder.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestExamResult : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void passOrFail_data();
    void passOrFail();
    void scoreLine_data();
    void scoreLine();
    void tryAgainClearsTheAnswers();
    void waysOn();
    void doubleClickChangesTheScreenOnce_data();
    void doubleClickChangesTheScreenOnce();

private:
    ExamResultViewController* openResult(bool success);
    // Walks the road from the dashboard up to the screen holding `control` and gives the control.
    QWidget* walkTo(const QString& control);
};

ExamResultViewController* TestExamResult::openResult(bool success) {
    auto* result = new ExamResultViewController({success});
    navigation()->push(result, false);
    return result;
}

void TestExamResult::passOrFail_data() {
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("subHeader");
    QTest::addColumn<QString>("image");
    QTest::newRow("passed") << true << "exam_result_header_success"
                            << "exam_result_sub_headerr_success"
                            << "ic_card_side_happy";
    QTest::newRow("failed") << false << "exam_result_header_fail"
                            << "exam_result_sub_headerr_fail"
                            << "ic_car_side_sad";
}

void TestExamResult::passOrFail() {
    QFETCH(bool, success);
    QFETCH(QString, header);
    QFETCH(QString, subHeader);
    QFETCH(QString, image);
    ExamResultViewController* result = openResult(success);
    QCOMPARE(labelText(result, "headerText"), Localizer::text(header));
    QVERIFY(labelText(result, "headerText") != header); // the text exists in the translations
    QCOMPARE(labelText(result, "subHeaderText"), Localizer::text(subHeader));
    QCOMPARE(child<ImageView>(result, "resultImage")->property("imageName").toString(), image);
}

void TestExamResult::scoreLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("en") << "en"
                        << "2 of 3 correct";
    QTest::newRow("es") << "es"
                        << "2 de 3 correctas";
}

// Counts as the pass mark does: a wrong and an unanswered question do not count.
void TestExamResult::scoreLine() {
    QFETCH(QString, language);
    QFETCH(QString, line);
    Localizer::setCurrentLanguage(language);
    const QList<ExamQuestionPtr> exam = examOf({501, 503, 504}); // three questions asked
    exam.at(0)->answeredOption = exam.at(0)->question->q.rightOptionText().value();
    exam.at(1)->answeredOption = exam.at(1)->question->q.rightOptionText().value();
    exam.at(2)->answeredOption = exam.at(2)->question->q.a; // wrong: the answer is "3"
    QCOMPARE(labelText(openResult(true), "scoreText"), line);
}

// The whole road: dashboard, introduction, exam, result, and the same exam again.
void TestExamResult::tryAgainClearsTheAnswers() {
    selectState(1); // ALASKA: 5 questions, 4 to pass
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    tap(child<QWidget>(dashboard->cells().first(), "container"));
    auto* intro = top<StartQuizViewController>();
    QVERIFY(intro);
    tap(child<QPushButton>(intro, "btnStart"));
    auto* pager = top<ExamViewController>();
    QVERIFY(pager);
    const QList<ExamQuestionPtr> exam = ExamHolder::shared().list();
    QCOMPARE(pager->entries(), exam);

    // Answer the first four right, pass over the last.
    for (int position = 0; position < 4; ++position) {
        auto* page = qobject_cast<ExamQuestionViewController*>(pager->viewControllers().first());
        tap(page->answerButton(page->question()->question->q.rightOptionNumber()));
        page->answeredTimerHandler();
        QTRY_VERIFY(pager->viewControllers().first() != page);
    }
    tap(child<QPushButton>(
        qobject_cast<ExamQuestionViewController*>(pager->viewControllers().first()), "btNext"));
    auto* result = top<ExamResultViewController>();
    QVERIFY(result && result->success());
    QCOMPARE(labelText(result, "scoreText"), QStringLiteral("4 of 5 correct"));

    tap(child<QPushButton>(result, "btnTryAgain"));
    auto* again = top<StartQuizViewController>();
    QVERIFY(again && again != intro);
    QCOMPARE(again->features().size(), exam.size());
    for (qsizetype i = 0; i < exam.size(); ++i) { // the same questions in the same order
        QCOMPARE(again->features().at(i)->question, exam.at(i)->question);
        QVERIFY(!again->features().at(i)->answeredOption);
    }
    QCOMPARE(again->section()->index, ExamKind::All);
    tap(child<QPushButton>(again, "btnStart"));
    auto* secondPager = top<ExamViewController>();
    // Passing over every question answers nothing: the retake counts alone and fails.
    for (int position = 0; position < 4; ++position)
        tap(child<QPushButton>(secondPager->viewControllers().first(), "btNext"));
    tap(child<QPushButton>(secondPager->viewControllers().first(), "btNext"));
    QVERIFY(!top<ExamResultViewController>()->success());
    QCOMPARE(labelText(top<ExamResultViewController>(), "scoreText"),
             QStringLiteral("0 of 5 correct"));

    // Back from the newest screens removes every attempt at once.
    top<ExamResultViewController>()->findChild<BackRoute*>()->backTappedWithGesture(
        nullptr); // not an image
    tap(child<QWidget>(top<ExamResultViewController>(), "backButton"));
    QCOMPARE(navigation()->topViewController(), dashboard);
    QCOMPARE(navigation()->viewControllers().size(), 2);
}

void TestExamResult::waysOn() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    ExamResultViewController* result = openResult(false);
    PanGestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), result->findChild<BackRoute*>());
    tap(child<QPushButton>(result, "btnStoryboard"));
    QVERIFY(top<ScoreboardViewController>());
    navigation()->pop(false);

    QVERIFY(!result->findChild<BackRoute*>()->gestureRecognizerShouldBegin(edge));
    QCOMPARE(navigation()->topViewController(), dashboard);

    result = openResult(true);
    tap(child<QPushButton>(result, "btnHome"));
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

QWidget* TestExamResult::walkTo(const QString& control) {
    selectState(1); // ALASKA: 5 questions
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    QWidget* card = child<QWidget>(dashboard->cells().first(), "container");
    if (control == "dashboard card")
        return card;
    tap(card);
    auto* start = child<QPushButton>(top<StartQuizViewController>(), "btnStart");
    if (control == "Start the exam")
        return start;
    tap(start);
    auto* pager = top<ExamViewController>();
    auto page = [pager] { return pager->viewControllers().first(); };
    if (control == "close the exam")
        return child<QWidget>(page(), "backButton");
    for (int position = 0; position < 4; ++position)
        tap(child<QPushButton>(page(), "btNext"));
    auto* finish = child<QPushButton>(page(), "btNext");
    if (control == "Finish")
        return finish;
    tap(finish);
    auto* result = top<ExamResultViewController>();
    const QMap<QString, const char*> resultButtons{
        {"View scorecard", "btnStoryboard"}, {"Try again", "btnTryAgain"}, {"Home", "btnHome"}};
    if (resultButtons.contains(control))
        return child<QPushButton>(result, resultButtons.value(control));
    tap(child<QPushButton>(result, "btnStoryboard"));
    auto* scorecard = top<ScoreboardViewController>();
    return child<QWidget>(scorecard, control == "New test" ? "btnNewTest" : "backBtn");
}

void TestExamResult::doubleClickChangesTheScreenOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("apartMs");
    QTest::addColumn<QString>("opens");  // the class of the screen pushed, or empty
    QTest::addColumn<QString>("backTo"); // else the class of the screen gone back to
    const QStringList rows[] = {
        {"dashboard card", "StartQuizViewController", ""},
        {"Start the exam", "ExamViewController", ""},
        {"close the exam", "", "StartQuizViewController"},
        {"Finish", "ExamResultViewController", ""},
        {"View scorecard", "ScoreboardViewController", ""},
        {"Try again", "StartQuizViewController", ""},
        {"New test", "StartQuizViewController", ""},
        {"Home", "", "MainMenu"},
        {"scorecard back", "", "ExamSelectionViewController"},
    };
    for (const QStringList& row : rows) {
        for (int apart : {50, 150})
            QTest::addRow("%s, %d ms apart", qPrintable(row.at(0)), apart)
                << row.at(0) << apart << row.at(1) << row.at(2);
    }
}

// As a desktop learner clicks a button by habit: the second click comes while the new screen
// slides in, and opens nothing more.
void TestExamResult::doubleClickChangesTheScreenOnce() {
    QFETCH(QString, control);
    QFETCH(int, apartMs);
    QFETCH(QString, opens);
    QFETCH(QString, backTo);
    QWidget* target = walkTo(control);
    QVERIFY(target);
    QStringList expected = stackClasses();
    if (!opens.isEmpty()) {
        expected.append(opens);
    } else {
        const QString stop = backTo == "MainMenu" ? expected.first() : backTo;
        while (expected.last() != stop)
            expected.removeLast();
    }
    QVERIFY(QTest::qWaitForWindowExposed(navigation()));
    Animations::setEnabled(true);
    doubleTap(target, apartMs);
    QTRY_VERIFY(
        navigation()->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly).isEmpty());
    QCOMPARE(stackClasses(), expected);
}

QTEST_MAIN(TestExamResult)
#include "tst_exam_result.moc"
