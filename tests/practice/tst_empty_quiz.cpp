#include "PracticeTestSupport.h"
#include "frame/BackRoute.h"
#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/EmptyQuestionViewController.h"
#include "practice/PracticePageViewController.h"
#include "practice/Screens.h"
#include "store/SettingsKeys.h"

#include <QPushButton>
#include <QtTest>

class TestEmptyQuiz : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyQuizShowsTheNotice();
    void alertActions_data();
    void alertActions();
    void edgeSwipeReturnsToTheMainMenu();

private:
    PracticePageViewController* pager = nullptr;
    EmptyQuestionViewController* notice = nullptr;
};

void TestEmptyQuiz::initTestCase() {
    PracticeScreenTest::initTestCase();
    registerPracticeScreens(ScreenRegistry::shared());
}

void TestEmptyQuiz::init() {
    PracticeScreenTest::init();
    currentPracticeIndexKey().set(3);
    // Another screen between the menu and the quiz: every way back goes to the menu itself.
    navigation()->push(new ViewController, false);
    pager = new PracticePageViewController(PracticeMode::Quiz);
    navigation()->push(pager, false);
    notice = qobject_cast<EmptyQuestionViewController*>(pager->viewControllers().value(0));
    QVERIFY(notice);
    QTRY_VERIFY(notice->presentedViewController()); // the alert follows the notice's first frame
}

void TestEmptyQuiz::emptyQuizShowsTheNotice() {
    QVERIFY(notice);
    QCOMPARE(pager->pageCount(), 1);
    QCOMPARE(pager->livePage(0), notice);
    QCOMPARE(currentPracticeIndexKey().value(), 3);
    auto* alert = qobject_cast<AlertController*>(notice->presentedViewController());
    QVERIFY(alert);
    QCOMPARE(alert->title(), L("Quiz"));
    QCOMPARE(alert->message(), L("empty_quiz_text"));
    QCOMPARE(alert->actions().size(), 2);
    QCOMPARE(alert->actions().at(0).title, L("back"));
    QCOMPARE(alert->actions().at(0).style, AlertAction::Style::Default);
    QCOMPARE(alert->actions().at(1).title, L("dismiss"));
    QCOMPARE(alert->actions().at(1).style, AlertAction::Style::Cancel);
}

void TestEmptyQuiz::alertActions_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("back") << 0;
    QTest::newRow("dismiss, then the back control") << 1;
}

void TestEmptyQuiz::alertActions() {
    QFETCH(int, action);
    auto* alert = qobject_cast<AlertController*>(notice->presentedViewController());
    QTest::mouseClick(alert->buttonForAction(action), Qt::LeftButton);
    QTRY_VERIFY(!notice || !notice->presentedViewController());
    if (action == 1) {
        QCOMPARE(navigation()->topViewController(), pager);
        QTest::mouseClick(child<QWidget>(notice, "backButton"), Qt::LeftButton);
    }
    QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

void TestEmptyQuiz::edgeSwipeReturnsToTheMainMenu() {
    auto* alert = qobject_cast<AlertController*>(notice->presentedViewController());
    QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
    QTRY_VERIFY(!notice->presentedViewController());
    GestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), notice->findChild<BackRoute*>());
    QVERIFY(edge->isEnabled());
    // The platform's interactive pop never begins here: the notice goes to the menu instead.
    QVERIFY(!edge->delegate()->gestureRecognizerShouldBegin(edge));
    QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

QTEST_MAIN(TestEmptyQuiz)
#include "tst_empty_quiz.moc"
