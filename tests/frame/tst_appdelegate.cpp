#include "frame/AppDelegate.h"
#include "frame/ConnectionManager.h"
#include "frame/GettingReadyViewController.h"
#include "frame/SceneDelegate.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/KeyboardManager.h"
#include "platform/NavigationController.h"

#include <QtTest>

class StartScreen : public ViewController {
    Q_OBJECT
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
        QCOMPARE(window->size(), QSize(390, 844));
        QVERIFY(window->isVisible());
        const auto stack = scene.navigationController()->viewControllers();
        QCOMPARE(stack.size(), 1);
        QVERIFY(qobject_cast<GettingReadyViewController*>(stack.first()));
    }

    void windowHoldsTheStartScreen() {
        ScreenRegistry registry;
        registry.registerStandIn(ScreenKeys::splash, [] { return new StartScreen; });
        SceneDelegate scene;
        scene.willConnect(registry);
        std::unique_ptr<QWidget> window(scene.window());
        const auto stack = scene.navigationController()->viewControllers();
        QCOMPARE(stack.size(), 1);
        QVERIFY(qobject_cast<StartScreen*>(stack.first()));
    }
};

QTEST_MAIN(TestAppDelegate)
#include "tst_appdelegate.moc"
