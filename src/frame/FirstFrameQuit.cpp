#include "frame/FirstFrameQuit.h"

#include "frame/AfterFirstFrame.h"
#include "platform/Bundle.h"
#include "platform/NavigationController.h"

#include <QCoreApplication>
#include <QPointer>

#include <chrono>

void FirstFrameQuit::installIfRequested(NavigationController* window) {
    if (window == nullptr || qEnvironmentVariableIntValue("PERMIT_QUIT_AFTER_FIRST_FRAME") != 1)
        return;
    afterFirstFrame(
        [window = QPointer<NavigationController>(window)] {
            if (window) {
                qInfo().noquote() << report(*window);
                qInfo().noquote() << timing(*window);
            }
            QCoreApplication::quit();
        },
        window);
}

QString FirstFrameQuit::report(const NavigationController& window) {
    const ViewController* top = window.topViewController();
    const QString screen =
        top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
    return QStringLiteral("first frame: %1, bundle %2, modules %3")
        .arg(screen, Bundle::main().resourcePath(), Bundle::modulePath());
}

QString FirstFrameQuit::timing(const NavigationController& window) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const ViewController* top = window.topViewController();
    return QStringLiteral("first frame at %1 ns (monotonic clock), top screen at x=%2")
        .arg(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())
        .arg(top ? top->x() : 0);
}
