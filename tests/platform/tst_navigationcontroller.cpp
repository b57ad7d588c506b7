#include "NavigationTest.h"
#include "platform/Animations.h"
#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"

#include <QAbstractAnimation>
#include <QtTest>

namespace {
// Answers the edge swipe like a screen that handles its own way back.
class SwipeAnswer : public QObject, public GestureRecognizerDelegate {
public:
    bool answer = false;
    int asked = 0;
    std::function<void()> onAsk;
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override {
        ++asked;
        if (onAsk)
            onAsk();
        return answer;
    }
};
} // namespace

class TestNavigationController : public NavigationTest {
    Q_OBJECT
private slots:
    void pushAndPopRunTheLifecycleInOrder();
    void popToRemovesTheScreensAbove();
    void setViewControllersReplacesTheStack();
    void animatedPushSlidesOnlyOnTheScreen_data();
    void animatedPushSlidesOnlyOnTheScreen();
    void edgeSwipe_data();
    void edgeSwipe();
    void edgeSwipeNeedsTheEdge();
    void shortEdgeSwipeSnapsBack();
    void presentedWhileLoadingStaysOnTop();

private:
    void edgeDrag(int toX, int stepDelay = 16);
};

void TestNavigationController::edgeDrag(int toX, int stepDelay) {
    QTest::mousePress(nav, Qt::LeftButton, {}, QPoint(5, 400));
    for (int x = 25; x <= toX; x += 20)
        QTest::mouseMove(nav, QPoint(x, 402), stepDelay);
    QTest::mouseRelease(nav, Qt::LeftButton, {}, QPoint(toX, 402), stepDelay);
}

void TestNavigationController::pushAndPopRunTheLifecycleInOrder() {
    QCOMPARE(log, QStringList({"root didLoad", "root willAppear", "root didAppear"}));
    log.clear();
    auto* second = new Recorder(QStringLiteral("second"), &log);
    nav->push(second, false);
    QCOMPARE(log, QStringList({"second didLoad", "root willDisappear", "second willAppear",
                               "root didDisappear", "second didAppear"}));
    QCOMPARE(nav->viewControllers(), QList<ViewController*>({root, second}));
    QCOMPARE(second->navigationController(), nav);
    QVERIFY(second->isVisible());
    QVERIFY(!root->isVisible());

    log.clear();
    QPointer<ViewController> popped = nav->pop(false);
    QCOMPARE(popped.data(), second);
    QCOMPARE(log, QStringList({"second willDisappear", "root willAppear", "second didDisappear",
                               "root didAppear"}));
    QCOMPARE(nav->topViewController(), root);
    QVERIFY(!nav->pop(false)); // the root stays
    QTRY_VERIFY(!popped);      // destroyed once it has gone
}

void TestNavigationController::popToRemovesTheScreensAbove() {
    QList<QPointer<ViewController>> above;
    auto* middle = new Recorder(QStringLiteral("middle"), &log);
    nav->push(middle, false);
    for (const char* name : {"a", "b"}) {
        auto* vc = new Recorder(QString::fromLatin1(name), &log);
        above.append(vc);
        nav->push(vc, false);
    }
    log.clear();
    const auto popped = nav->popTo(middle, false);
    QCOMPARE(popped.size(), 2);
    QCOMPARE(nav->viewControllers(), QList<ViewController*>({root, middle}));
    // Only the screen on top and the one uncovered are told.
    QCOMPARE(log, QStringList({"b willDisappear", "middle willAppear", "b didDisappear",
                               "middle didAppear"}));
    QVERIFY(nav->popTo(new Recorder(QStringLiteral("stranger"), &log, nav), false).isEmpty());
    QTRY_VERIFY(!above[0] && !above[1]);
}

void TestNavigationController::setViewControllersReplacesTheStack() {
    auto* menu = new Recorder(QStringLiteral("menu"), &log);
    auto* settings = new Recorder(QStringLiteral("settings"), &log);
    QPointer<ViewController> oldRoot = root;
    nav->setViewControllers({menu, settings}, false);
    QCOMPARE(nav->viewControllers(), QList<ViewController*>({menu, settings}));
    QVERIFY(settings->isAppeared());
    QVERIFY(!menu->isViewLoaded()); // loaded only when it is needed
    QTRY_VERIFY(!oldRoot);
    nav->pop(false);
    QVERIFY(menu->isAppeared());
}

void TestNavigationController::animatedPushSlidesOnlyOnTheScreen_data() {
    QTest::addColumn<bool>("onScreen");
    QTest::newRow("window on the screen: slides") << true;
    QTest::newRow("window not shown yet: in place at once") << false;
}

void TestNavigationController::animatedPushSlidesOnlyOnTheScreen() {
    QFETCH(bool, onScreen);
    NavigationController unshown(new Recorder(QStringLiteral("start"), &log));
    NavigationController* window = onScreen ? nav : &unshown;
    if (onScreen)
        QVERIFY(QTest::qWaitForWindowExposed(nav));
    Animations::setEnabled(true);
    auto* second = new Recorder(QStringLiteral("second"), &log);
    log.clear();
    window->push(second, true);
    QCOMPARE(window->topViewController(), second);
    if (!onScreen) {
        QCOMPARE(second->pos(), QPoint(0, 0));
        QVERIFY(window->viewControllers().first()->isHidden());
        QVERIFY(window->findChildren<QAbstractAnimation*>().isEmpty());
        return;
    }
    QVERIFY(second->pos() != QPoint(0, 0));
    QVERIFY(log.contains("second willAppear"));
    QVERIFY(!log.contains("second didAppear"));
    QTRY_VERIFY(log.contains("second didAppear"));
    QCOMPARE(second->pos(), QPoint(0, 0));
    QVERIFY(!root->isVisible());
}

void TestNavigationController::presentedWhileLoadingStaysOnTop() {
    // A screen that presents another as soon as it loads, as a notice does.
    class Announcing : public ViewController {
    public:
        ViewController* notice = new ViewController;

    protected:
        void viewDidLoad() override { present(notice, false); }
    };
    auto* pushed = new Announcing;
    nav->push(pushed, false);
    QVERIFY(pushed->notice->isVisible());
    QWidget* hit = nav->childAt(nav->rect().center());
    QVERIFY(hit == pushed->notice || pushed->notice->isAncestorOf(hit) ||
            hit == pushed->notice->parentWidget());
}

struct SwipeCase {
    bool delegateSet;
    bool answer;
    bool enabled;
    bool popsElsewhere; // the delegate returns to the root itself
    int expectedDepth;
    int expectedAsks;
};
Q_DECLARE_METATYPE(SwipeCase)

void TestNavigationController::edgeSwipe_data() {
    QTest::addColumn<SwipeCase>("c");
    QTest::newRow("no delegate pops") << SwipeCase{false, false, true, false, 2, 0};
    QTest::newRow("delegate accepts") << SwipeCase{true, true, true, false, 2, 1};
    QTest::newRow("delegate refuses") << SwipeCase{true, false, true, false, 3, 1};
    QTest::newRow("delegate goes back itself") << SwipeCase{true, false, true, true, 1, 1};
    QTest::newRow("disabled") << SwipeCase{true, true, false, false, 3, 0};
}

void TestNavigationController::edgeSwipe() {
    QFETCH(SwipeCase, c);
    nav->push(new Recorder(QStringLiteral("second"), &log), false);
    nav->push(new Recorder(QStringLiteral("third"), &log), false);
    SwipeAnswer delegate;
    delegate.answer = c.answer;
    if (c.popsElsewhere)
        delegate.onAsk = [this] { nav->popToRoot(true); };
    auto* recognizer = nav->interactivePopGestureRecognizer();
    if (c.delegateSet)
        recognizer->setDelegate(&delegate);
    recognizer->setEnabled(c.enabled);
    edgeDrag(300);
    QCOMPARE(nav->viewControllers().size(), c.expectedDepth);
    QCOMPARE(delegate.asked, c.expectedAsks);
    QCOMPARE(nav->topViewController()->pos(), QPoint(0, 0));
    QVERIFY(nav->topViewController()->isVisible());
}

void TestNavigationController::edgeSwipeNeedsTheEdge() {
    nav->push(new Recorder(QStringLiteral("second"), &log), false);
    QTest::mousePress(nav, Qt::LeftButton, {}, QPoint(60, 400));
    for (int x = 80; x <= 300; x += 20)
        QTest::mouseMove(nav, QPoint(x, 400), 16);
    QTest::mouseRelease(nav, Qt::LeftButton, {}, QPoint(300, 400), 16);
    QCOMPARE(nav->viewControllers().size(), 2);
    // With one screen there is nothing to pop.
    nav->pop(false);
    edgeDrag(300);
    QCOMPARE(nav->viewControllers(), QList<ViewController*>({root}));
}

void TestNavigationController::shortEdgeSwipeSnapsBack() {
    auto* second = new Recorder(QStringLiteral("second"), &log);
    nav->push(second, false);
    log.clear();
    edgeDrag(85, 200); // slow and short
    QCOMPARE(nav->topViewController(), second);
    QCOMPARE(second->pos(), QPoint(0, 0));
    QVERIFY(!root->isVisible());
    QCOMPARE(log, QStringList({"second willDisappear", "root willAppear", "second willAppear",
                               "root willDisappear", "second didAppear", "root didDisappear"}));
    // A quick flick of the same length pops.
    edgeDrag(85, 5);
    QCOMPARE(nav->topViewController(), root);
}

QTEST_MAIN(TestNavigationController)
#include "tst_navigationcontroller.moc"
