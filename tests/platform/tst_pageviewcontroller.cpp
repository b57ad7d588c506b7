#include "NavigationTest.h"
#include "Scenario.h"
#include "platform/Animations.h"
#include "platform/NavigationController.h"
#include "platform/PageViewController.h"
#include "platform/PanGestureRecognizer.h"

#include <QPushButton>
#include <QtTest>

namespace {
// A pager over a fixed list of pages that, like the exam and practice pagers, lets a rightward
// swipe on its first page run the navigation's one-level pop instead of paging.
class Pager : public PageViewController,
              public PageViewControllerDataSource,
              public GestureRecognizerDelegate {
public:
    // With `readiesNeighbours` it makes the pages beside the one shown ahead, while they rest.
    Pager(QStringList* log, int count, bool readiesNeighbours = false)
        : readiesNeighbours(readiesNeighbours) {
        for (int i = 0; i < count; ++i)
            pages.append(new Recorder(QStringLiteral("p%1").arg(i), log, this));
        setDataSource(this);
    }

    ViewController* viewControllerBefore(ViewController* page) override {
        const auto at = pages.indexOf(page);
        return at > 0 ? pages.at(at - 1) : nullptr;
    }
    ViewController* viewControllerAfter(ViewController* page) override {
        const auto at = pages.indexOf(page);
        ++afterAsked;
        return at >= 0 && at + 1 < pages.size() ? pages.at(at + 1) : nullptr;
    }
    ViewController* pageToPrepare(ViewController* page, bool after) override {
        if (!readiesNeighbours)
            return nullptr;
        const auto at = pages.indexOf(page) + (after ? 1 : -1);
        return at >= 0 && at < pages.size() ? pages.at(at) : nullptr;
    }
    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override {
        if (recognizer != swipeBack)
            return true;
        const auto shown = viewControllers();
        if (shown.isEmpty() || viewControllerBefore(shown.first()))
            return false;
        return swipeBack->velocity().x() > 0;
    }
    bool gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                   GestureRecognizer* other) override {
        return recognizer == swipeBack && other == panGestureRecognizer();
    }

    QList<ViewController*> pages;
    PanGestureRecognizer* swipeBack = nullptr;
    int afterAsked = 0;
    bool readiesNeighbours;

protected:
    void viewDidLoad() override {
        if (auto* nav = navigationController()) {
            swipeBack = new PanGestureRecognizer(scrollView());
            swipeBack->setTargets(nav->interactivePopGestureRecognizer()->targets());
            swipeBack->setDelegate(this);
        }
        setViewControllers({pages.first()}, NavigationDirection::Forward, true);
    }
};
} // namespace

class TestPageViewController : public NavigationTest {
    Q_OBJECT
private slots:
    void init();
    void dragPagesBothWays();
    void shortSlowDragSnapsBack();
    void flingPages();
    void noPageBeyondTheEnds();
    void setViewControllersTellsThePages();
    void firstPageRightSwipePops();
    void dragStartingOnAButton_data();
    void dragStartingOnAButton();
    void pagesSettleOnceAfterEachMove_data();
    void pagesSettleOnceAfterEachMove();
    void neighboursAreMadeAtRestNeverDuringADrag();

private:
    void drag(int fromX, int toX, int stepDelay = 16);
    ViewController* shown() const { return pager->viewControllers().value(0); }

    Pager* pager = nullptr;
};

// Each test starts on the first of three pages, pushed over the root screen.
void TestPageViewController::init() {
    NavigationTest::init();
    pager = new Pager(&log, 3);
    nav->push(pager, false);
}

void TestPageViewController::drag(int fromX, int toX, int stepDelay) {
    // Pressed on the pages' area: the pages themselves move under the finger.
    QWidget* area = pager->scrollView();
    const int step = toX > fromX ? 20 : -20;
    QTest::mousePress(area, Qt::LeftButton, {}, QPoint(fromX, 300));
    for (int x = fromX + step; step > 0 ? x <= toX : x >= toX; x += step)
        QTest::mouseMove(area, QPoint(x, 302), stepDelay);
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(toX, 302), stepDelay);
}

void TestPageViewController::dragPagesBothWays() {
    QCOMPARE(shown(), pager->pages[0]);
    drag(300, 60);
    QCOMPARE(shown(), pager->pages[1]);
    QCOMPARE(shown()->pos(), QPoint(0, 0));
    QVERIFY(!pager->pages[0]->isVisible());
    drag(300, 60);
    QCOMPARE(shown(), pager->pages[2]);
    drag(60, 300);
    QCOMPARE(shown(), pager->pages[1]);
    QCOMPARE(nav->topViewController(), pager); // paging never pops
}

void TestPageViewController::shortSlowDragSnapsBack() {
    log.clear();
    drag(300, 220, 200);
    QCOMPARE(shown(), pager->pages[0]);
    QCOMPARE(shown()->pos(), QPoint(0, 0));
    QVERIFY(!pager->pages[1]->isVisible());
    QCOMPARE(log, QStringList({"p1 didLoad"})); // no page appeared or disappeared
}

void TestPageViewController::flingPages() {
    drag(300, 220, 5);
    QCOMPARE(shown(), pager->pages[1]);
}

void TestPageViewController::noPageBeyondTheEnds() {
    pager->setViewControllers({pager->pages[2]}, PageViewController::NavigationDirection::Forward,
                              false);
    drag(300, 40);
    QCOMPARE(shown(), pager->pages[2]);
    QCOMPARE(shown()->pos(), QPoint(0, 0));
    // Before the first page there is none either: the navigation has only the root screen below, so
    // take the swipe-back away and drag right on the first page.
    pager->setViewControllers({pager->pages[0]}, PageViewController::NavigationDirection::Reverse,
                              false);
    pager->swipeBack->setEnabled(false);
    drag(60, 300);
    QCOMPARE(shown(), pager->pages[0]);
    QCOMPARE(nav->topViewController(), pager);
}

void TestPageViewController::setViewControllersTellsThePages() {
    log.clear();
    pager->setViewControllers({pager->pages[1]}, PageViewController::NavigationDirection::Forward,
                              true);
    QCOMPARE(log, QStringList({"p1 didLoad", "p0 willDisappear", "p1 willAppear", "p0 didDisappear",
                               "p1 didAppear"}));
    log.clear();
    drag(300, 60); // a drag tells the pages only when the page turns
    QCOMPARE(log, QStringList({"p2 didLoad", "p1 willDisappear", "p2 willAppear", "p1 didDisappear",
                               "p2 didAppear"}));
    // Leaving the pager tells the page shown.
    log.clear();
    nav->push(new Recorder(QStringLiteral("next"), &log), false);
    QVERIFY(log.contains("p2 didDisappear"));
}

void TestPageViewController::firstPageRightSwipePops() {
    QPointer<Pager> watched = pager;
    drag(300, 60); // leftward on the first page pages
    QCOMPARE(shown(), pager->pages[1]);
    drag(60, 300); // rightward on the second page pages back
    QCOMPARE(shown(), pager->pages[0]);
    QCOMPARE(nav->topViewController(), pager);
    drag(60, 300); // rightward on the first page pops the pager
    QCOMPARE(nav->topViewController(), root);
    QTRY_VERIFY(!watched);
}

void TestPageViewController::dragStartingOnAButton_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("page");
    QTest::newRow("still press is a tap") << 0 << true << 1 << 0;
    QTest::newRow("within the slop is a tap") << -4 << true << 1 << 0;
    QTest::newRow("past the slop, short: no tap, no turn") << -30 << true << 0 << 0;
    QTest::newRow("a page width turns, no tap") << -300 << true << 0 << 1;
    QTest::newRow("ending outside the button turns") << -340 << true << 0 << 1;
    QTest::newRow("disabled button turns too") << -300 << false << 0 << 1;
}

void TestPageViewController::dragStartingOnAButton() {
    // The button fills most of the page, as answer options do; every event goes to the widget
    // pressed, as Qt delivers them while a button holds the touch.
    QFETCH(int, dx);
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    QFETCH(int, page);
    auto* option = new QPushButton(QStringLiteral("option"), pager->pages[0]);
    option->setGeometry(20, 200, 350, 300);
    option->setEnabled(enabled);
    option->show();
    QSignalSpy clicked(option, &QPushButton::clicked);
    ::drag(option, QPoint(330, 100), QPoint(dx, 0));
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(shown(), pager->pages[page]);
    QVERIFY(!option->isDown());
}

void TestPageViewController::pagesSettleOnceAfterEachMove_data() {
    QTest::addColumn<int>("fromX");
    QTest::addColumn<int>("toX");
    QTest::addColumn<int>("stepDelay");
    QTest::addColumn<int>("page");
    QTest::newRow("a drag that turns") << 300 << 60 << 16 << 1;
    QTest::newRow("a drag that snaps back") << 300 << 220 << 200 << 0;
    QTest::newRow("a fling") << 300 << 220 << 5 << 1;
}

void TestPageViewController::pagesSettleOnceAfterEachMove() {
    // A pager that makes its pages lazily lets go of the far ones then, never mid-drag.
    QFETCH(int, fromX);
    QFETCH(int, toX);
    QFETCH(int, stepDelay);
    QFETCH(int, page);
    QSignalSpy settled(pager, &PageViewController::pagesSettled);
    QSignalSpy dragging(pager, &PageViewController::draggingChanged);
    connect(pager, &PageViewController::pagesSettled, pager,
            [&] { QCOMPARE(dragging.count() % 2, 0); });
    drag(fromX, toX, stepDelay);
    QCOMPARE(shown(), pager->pages[page]);
    QCOMPARE(settled.count(), 1);
    pager->setViewControllers({pager->pages[2]}, PageViewController::NavigationDirection::Forward,
                              true);
    QCOMPARE(settled.count(), 2);
}

void TestPageViewController::neighboursAreMadeAtRestNeverDuringADrag() {
    // A page's view loads when the page is made ready: "pN didLoad" in the log.
    pager = new Pager(&log, 4, true);
    nav->push(pager, false);
    QStringList loadedWhileDragging;
    qsizetype logged = 0;
    connect(pager, &PageViewController::draggingChanged, this, [&](bool dragging) {
        if (!dragging)
            loadedWhileDragging += log.mid(logged).filter(QStringLiteral("didLoad"));
        logged = log.size();
    });
    QTRY_VERIFY(log.contains("p1 didLoad")); // beside the first page, once it rests
    QVERIFY(!pager->pages[1]->isVisible());
    drag(300, 60);
    QCOMPARE(shown(), pager->pages[1]);
    QTRY_VERIFY(log.contains("p2 didLoad"));
    drag(300, 220, 200); // snaps back
    QCOMPARE(shown(), pager->pages[1]);
    drag(300, 60);
    QCOMPARE(shown(), pager->pages[2]);
    QTRY_VERIFY(log.contains("p3 didLoad"));
    drag(60, 300);
    QCOMPARE(shown(), pager->pages[1]);
    QCOMPARE(loadedWhileDragging, QStringList());
    QVERIFY(pager->afterAsked > 0); // a drag still asks the data source for the page it shows
}

QTEST_MAIN(TestPageViewController)
#include "tst_pageviewcontroller.moc"
