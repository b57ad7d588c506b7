#include "Scenario.h"
#include "ScreenTest.h"

#include "frame/BackRoute.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/ImageView.h"

#include <QAbstractAnimation>
#include <QtTest>

namespace {
constexpr ScreenKey menuKey = ScreenKeys::inMain("MenuScreen");

// A screen whose back control leads to the menu (and takes over the edge swipe), or one level.
class RoutedScreen final : public ViewController {
public:
    explicit RoutedScreen(bool toMenu) : toMenu(toMenu) { setObjectName(QStringLiteral("routed")); }

protected:
    void loadView() override {
        back = new ImageView(this);
        back->setObjectName(QStringLiteral("backButton"));
        back->setGeometry(8, 8, 40, 40);
    }
    void viewDidLoad() override {
        if (toMenu)
            routeBack(this, back, menuKey);
        else
            routeBackOneLevel(this, back);
    }

private:
    bool toMenu;
    ImageView* back = nullptr;
};

ViewController* named(const char* name) {
    auto* screen = new ViewController;
    screen->setObjectName(QString::fromLatin1(name));
    return screen;
}

// A left-edge drag across the window, as a finger swipes back.
const InputStep edgeSwipe = dragStep(QString(), {5, 400}, {280, 0});
} // namespace

class TestBackRoute : public ScreenTest {
    Q_OBJECT
private slots:
    void backTapAndEdgeSwipe_data() {
        QTest::addColumn<bool>("toMenu");
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<bool>("sliding");
        for (bool sliding : {false, true}) {
            const char* how = sliding ? ", sliding" : "";
            QTest::addRow("back control to the menu%s", how)
                << true << Scenario{{tapStep("backButton"), {"menu"}}} << sliding;
            QTest::addRow("edge swipe to the menu%s", how)
                << true << Scenario{{edgeSwipe, {"menu"}}} << sliding;
            QTest::addRow("back control one level%s", how)
                << false << Scenario{{tapStep("backButton"), {"menu", "middle"}}} << sliding;
            // Not taken over, the swipe stays the platform's one-level pop.
            QTest::addRow("edge swipe one level%s", how)
                << false << Scenario{{edgeSwipe, {"menu", "middle"}}, {edgeSwipe, {"menu"}}}
                << sliding;
        }
    }
    void backTapAndEdgeSwipe() {
        QFETCH(bool, toMenu);
        QFETCH(Scenario, scenario);
        QFETCH(bool, sliding);
        ViewController* menu = named("menu");
        ScreenRegistry::markAs(menu, menuKey);
        show(menu);
        push(named("middle"));
        push(new RoutedScreen(toMenu));
        if (sliding) {
            QVERIFY(QTest::qWaitForWindowExposed(navigation()));
            Animations::setEnabled(true);
        }
        // A step is over once the screens rest.
        playScenario(navigation(), scenario, [this] {
            QStringList names = stackNames();
            if (!navigation()
                     ->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly)
                     .isEmpty())
                names.append(QStringLiteral("(sliding)"));
            return names;
        });
    }

    // A double click on a back control is one step back: the second click comes while the
    // screens slide, when nothing takes taps.
    void doubleClickOnABackControlIsOneStepBack_data() {
        QTest::addColumn<bool>("toMenu");
        QTest::addColumn<int>("apartMs");
        QTest::addColumn<QStringList>("stack");
        for (int apart : {50, 150}) {
            QTest::addRow("one level, %d ms apart", apart)
                << false << apart << QStringList{"menu", "middle", "routed"};
            QTest::addRow("to the menu, %d ms apart", apart)
                << true << apart << QStringList{"menu"};
        }
    }
    void doubleClickOnABackControlIsOneStepBack() {
        QFETCH(bool, toMenu);
        QFETCH(int, apartMs);
        QFETCH(QStringList, stack);
        ViewController* menu = named("menu");
        ScreenRegistry::markAs(menu, menuKey);
        show(menu);
        push(named("middle"));
        push(new RoutedScreen(false));
        push(new RoutedScreen(toMenu));
        QVERIFY(QTest::qWaitForWindowExposed(navigation()));
        Animations::setEnabled(true);
        doubleTap(child<ImageView>(navigation()->topViewController(), "backButton"), apartMs);
        QTRY_VERIFY(
            navigation()->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(stackNames(), stack);
    }

    // Only a tap on the image navigates.
    void backTapOffTheImageDoesNothing() {
        show(named("menu"));
        ScreenRegistry::markAs(navigation()->topViewController(), menuKey);
        push(named("middle"));
        auto* routed = push(new RoutedScreen(true));
        auto* route = routed->findChild<BackRoute*>();
        QVERIFY(route);
        route->backTappedWithGesture(nullptr);
        QCOMPARE(stackNames(), (QStringList{"menu", "middle", "routed"}));
    }

private:
    QStringList stackNames() const {
        QStringList names;
        for (const ViewController* screen : navigation()->viewControllers())
            names.append(screen->objectName());
        return names;
    }
};

QTEST_MAIN(TestBackRoute)
#include "tst_backroute.moc"
