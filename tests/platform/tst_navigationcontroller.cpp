#include "NavigationTest.h"
#include "Scenario.h"
#include "platform/Animations.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"

#include <QAbstractAnimation>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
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
// A screen holding every kind of control that changes the screen, each at a place of its own:
// a button, a card taking taps and a list row that push a new screen of the same kind, an image
// back control that pops, a button that presents a popup whose one button closes it, and a heart
// that changes no screen and only counts its taps.
class Controls final : public ViewController {
public:
    Controls(const QString& name, int* hearts) : hearts(hearts) { setObjectName(name); }

    void presentPopup(bool animated) {
        auto* popup = new ViewController;
        popup->setModalPresentationStyle(ModalPresentationStyle::Popover);
        popup->setPreferredContentSize({200, 50});
        // Right over this screen's push button: a tap that closes it must not reach the button.
        popup->setPopoverSourcePoint(QPoint(120, 125));
        auto* close = new QPushButton(QStringLiteral("close"), popup);
        close->setObjectName(QStringLiteral("close"));
        close->setGeometry(0, 0, 200, 50);
        connect(close, &QPushButton::clicked, popup, [popup] { popup->dismiss(true); });
        present(popup, animated);
    }

protected:
    void loadView() override {
        auto* button = new QPushButton(QStringLiteral("push"), this);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(20, 100, 200, 50);
        connect(button, &QPushButton::clicked, this, &Controls::pushAnother);

        auto* card = new QWidget(this);
        card->setObjectName(QStringLiteral("card"));
        card->setGeometry(20, 170, 200, 50);
        auto* cardTap = new TapGestureRecognizer(card);
        cardTap->addTarget(this, [this](GestureRecognizer*) { pushAnother(); });

        auto* list = new QListView(this);
        list->setObjectName(QStringLiteral("list"));
        list->setGeometry(20, 240, 200, 100);
        list->setModel(new QStringListModel({QStringLiteral("row")}, list));
        connect(list, &QListView::clicked, this, &Controls::pushAnother);

        auto* back = new ImageView(this);
        back->setObjectName(QStringLiteral("back"));
        back->setGeometry(8, 8, 40, 40);
        back->setUserInteractionEnabled(true);
        auto* backTap = new TapGestureRecognizer(back);
        backTap->addTarget(this, [this](GestureRecognizer*) { navigationController()->pop(true); });

        auto* presenting = new QPushButton(QStringLiteral("present"), this);
        presenting->setObjectName(QStringLiteral("present"));
        presenting->setGeometry(20, 700, 200, 50);
        connect(presenting, &QPushButton::clicked, this, [this] { presentPopup(true); });

        auto* heart = new ImageView(this);
        heart->setObjectName(QStringLiteral("heart"));
        heart->setGeometry(300, 100, 40, 40);
        heart->setUserInteractionEnabled(true);
        auto* heartTap = new TapGestureRecognizer(heart);
        heartTap->addTarget(this, [this](GestureRecognizer*) { ++*this->hearts; });
    }

private:
    void pushAnother() {
        navigationController()->push(new Controls(QStringLiteral("pushed"), hearts), true);
    }

    int* hearts;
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
    void doubleClickChangesTheScreenOnce_data();
    void doubleClickChangesTheScreenOnce();
    void touchAcrossATransition_data();
    void touchAcrossATransition();

private:
    // Pushes two Controls screens, "first" and "second", then shows the window with animations on.
    Controls* showControlsSliding();
    QStringList stackNames() const;
    bool sliding() const { return !nav->findChildren<QAbstractAnimation*>().isEmpty(); }

    int hearts = 0;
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

Controls* TestNavigationController::showControlsSliding() {
    hearts = 0;
    nav->push(new Controls(QStringLiteral("first"), &hearts), false);
    auto* second = new Controls(QStringLiteral("second"), &hearts);
    nav->push(second, false);
    if (!QTest::qWaitForWindowExposed(nav))
        qWarning("The window was not exposed: nothing would slide");
    Animations::setEnabled(true);
    return second;
}

QStringList TestNavigationController::stackNames() const {
    QStringList names;
    for (const ViewController* screen : nav->viewControllers())
        names.append(screen->objectName());
    return names;
}

void TestNavigationController::doubleClickChangesTheScreenOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("apartMs");
    QTest::addColumn<QStringList>("stack");
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<int>("heartTaps");
    const QStringList pushed{"root", "first", "second", "pushed"};
    const struct {
        const char* control;
        QStringList stack;
        bool presenting;
        int heartTaps;
    } rows[] = {
        {"button", pushed, false, 0},
        {"card", pushed, false, 0},
        {"list", pushed, false, 0},
        {"back", {"root", "first"}, false, 0},
        // The second press would land on the popup's backdrop and close it again.
        {"present", {"root", "first", "second"}, true, 0},
        // Closed once, and the button under it is never tapped.
        {"close", {"root", "first", "second"}, false, 0},
        // No screen changes: the second tap counts.
        {"heart", {"root", "first", "second"}, false, 2},
    };
    for (const auto& row : rows) {
        for (int apart : {50, 150})
            QTest::addRow("%s, %d ms apart", row.control, apart)
                << QString::fromLatin1(row.control) << apart << row.stack << row.presenting
                << row.heartTaps;
    }
}

// The two clicks come within a slide's time, as a learner's double click does.
void TestNavigationController::doubleClickChangesTheScreenOnce() {
    QFETCH(QString, control);
    QFETCH(int, apartMs);
    QFETCH(QStringList, stack);
    QFETCH(bool, presenting);
    QFETCH(int, heartTaps);
    const QPointer<Controls> second = showControlsSliding(); // a pop deletes it
    if (control == "close")
        second->presentPopup(false);
    QWidget* target =
        second->presentedViewController()
            ? second->presentedViewController()->findChild<QWidget*>(QStringLiteral("close"))
            : second->findChild<QWidget*>(control);
    QVERIFY(target);
    QWidget* at = control == "list" ? static_cast<QListView*>(target)->viewport() : target;
    doubleTap(at, apartMs, control == "list" ? QPoint(20, 10) : QPoint(-1, -1));
    QTRY_VERIFY(!sliding());
    QCOMPARE(stackNames(), stack);
    QCOMPARE(second && second->presentedViewController(), presenting);
    QCOMPARE(hearts, heartTaps);
}

void TestNavigationController::touchAcrossATransition_data() {
    QTest::addColumn<bool>("pressedFirst");
    QTest::newRow("pressed while the screens slide, released after") << false;
    QTest::newRow("pressed before a slide, released during it") << true;
}

// A finger is never half in a transition: the touch it held or began then reaches nothing, and
// the next one works again.
void TestNavigationController::touchAcrossATransition() {
    QFETCH(bool, pressedFirst);
    Controls* second = showControlsSliding();
    auto* clock = new Controls(QStringLiteral("opened by a clock"), &hearts);
    QPushButton* button = nullptr;
    if (pressedFirst) {
        button = second->findChild<QPushButton*>(QStringLiteral("button"));
        QTest::mousePress(button, Qt::LeftButton);
        nav->push(clock, true);
    } else {
        nav->push(clock, true);
        // Halfway through the slide the arriving screen covers most of the window.
        nav->findChild<QAbstractAnimation*>()->setCurrentTime(Animations::duration / 2);
        button = clock->findChild<QPushButton*>(QStringLiteral("button"));
        QTest::mousePress(button, Qt::LeftButton);
        QTRY_VERIFY(!sliding());
    }
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseRelease(button, Qt::LeftButton);
    QVERIFY(!button->isDown());
    QTRY_VERIFY(!sliding());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(stackNames(), (QStringList{"root", "first", "second", "opened by a clock"}));
    tap(clock->findChild<QPushButton*>(QStringLiteral("button")));
    QTRY_COMPARE(stackNames().size(), 5);
}

QTEST_MAIN(TestNavigationController)
#include "tst_navigationcontroller.moc"
