#include "frame/AppDelegate.h"
#include "frame/ConnectionManager.h"
#include "frame/GettingReadyViewController.h"
#include "frame/SceneDelegate.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/KeyboardManager.h"
#include "platform/NavigationController.h"

#include <QScreen>
#include <QtTest>

class StartScreen : public ViewController {
    Q_OBJECT
public:
    // The screen's size each time it was shown, which lays it out.
    QList<QSize> shownAt;

    void setVisible(bool visible) override {
        if (visible)
            shownAt.append(size());
        ViewController::setVisible(visible);
    }
};

class TestAppDelegate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        Animations::setEnabled(false);
        // Launch reports go nowhere: the monitor runs without a desktop backend.
        Reachability::setBackendLoader([] { return std::optional<QNetworkInformation*>(nullptr); });
    }

    // The monitor waits for the first frame: starting it costs start-up time.
    void launchSetsUpAndStartsTheMonitorAfterTheFirstFrame() {
        AppDelegate delegate;
        QVERIFY(delegate.didFinishLaunching());
        QVERIFY(KeyboardManager::shared().isEnabled());
        QVERIFY(!ConnectionManager::shared().reachability());
        QWidget window;
        window.resize(100, 100);
        window.show();
        QTRY_VERIFY(ConnectionManager::shared().reachability());
        Reachability* monitor = ConnectionManager::shared().reachability();
        QVERIFY(monitor->isNotifying());

        delegate.didDiscardSceneSessions();
        QVERIFY(!monitor->isNotifying());
        QCOMPARE(ConnectionManager::shared().reachability(), monitor);
    }

    void sceneConfigurationIsTheDefaultOne() {
        AppDelegate delegate;
        const SceneConfiguration configuration =
            delegate.configurationForConnectingSceneSession(QStringLiteral("windowApplication"));
        QCOMPARE(configuration.name, QStringLiteral("Default Configuration"));
        QCOMPARE(configuration.role, QStringLiteral("windowApplication"));
    }

    void windowWaitsCalmlyWithoutTheStartScreen() {
        ScreenRegistry registry;
        SceneDelegate scene;
        scene.willConnect(registry);
        std::unique_ptr<QWidget> window(scene.window());
        QCOMPARE(window->size(), SceneDelegate::fittedSize(window->screen()->availableGeometry()));
        QVERIFY(window->isVisible());
        const auto stack = scene.navigationController()->viewControllers();
        QCOMPARE(stack.size(), 1);
        QVERIFY(qobject_cast<GettingReadyViewController*>(stack.first()));
    }

    // The phone's size where the screen has room for it; on a shorter screen no taller than its
    // free area, frame included, and as narrow as the phone's proportions make it, down to the
    // narrowest phone.
    void windowFitsItsScreen_data() {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("room to spare") << QRect(0, 0, 1920, 1080) << QMargins() << QSize(390, 844);
        QTest::newRow("exactly the phone")
            << QRect(0, 0, 390, 844) << QMargins() << QSize(390, 844);
        QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QMargins() << QSize(355, 768);
        QTest::newRow("768 less a panel and a title bar")
            << QRect(0, 32, 1366, 736) << QMargins(1, 30, 1, 1) << QSize(326, 705);
        QTest::newRow("shorter than the smallest phone")
            << QRect(0, 0, 1024, 500) << QMargins() << QSize(320, 500);
        QTest::newRow("narrower than the phone")
            << QRect(0, 0, 300, 1000) << QMargins() << QSize(300, 844);
    }
    void windowFitsItsScreen() {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QSize, expected);
        QCOMPARE(SceneDelegate::fittedSize(available, frame), expected);
    }

    void windowHoldsTheStartScreen() {
        ScreenRegistry registry;
        registry.registerStandIn(ScreenKeys::splash, [] { return new StartScreen; });
        SceneDelegate scene;
        scene.willConnect(registry);
        std::unique_ptr<QWidget> window(scene.window());
        const auto stack = scene.navigationController()->viewControllers();
        QCOMPARE(stack.size(), 1);
        auto* start = qobject_cast<StartScreen*>(stack.first());
        QVERIFY(start);
        // Laid out at the window's size from the first, not first at a size it never shows at.
        QVERIFY(!start->shownAt.isEmpty());
        for (const QSize& size : start->shownAt)
            QCOMPARE(size, window->size());
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
