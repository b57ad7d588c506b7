#include "frame/AppDelegate.h"

#include "frame/AfterFirstFrame.h"
#include "frame/ConnectionManager.h"
#include "platform/ActivityViewController.h"
#include "platform/Analytics.h"
#include "platform/KeyboardManager.h"
#include "store/AppEvents.h"

#include <QGuiApplication>

bool AppDelegate::didFinishLaunching() {
    KeyboardManager::shared().setEnable(true);
    { Analytics<AppEvents> analytics; } // no provider: nothing leaves the device
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationActive)
                        sendLaunch();
                });
    }
    // The monitor loads a backend and asks the system: not before the first frame is up.
    afterFirstFrame([] { ConnectionManager::shared().startMonitoring(); });
    // The share sheet offers E-mail by the desktop's answer, which takes a while: asked ahead.
    afterFirstFrame([] { ActivityViewController::askForMailHandler(); });
    return true;
}

SceneConfiguration AppDelegate::configurationForConnectingSceneSession(const QString& role) const {
    return {QStringLiteral("Default Configuration"), role};
}

void AppDelegate::didDiscardSceneSessions() {
    ConnectionManager::shared().stopMonitoring();
}
