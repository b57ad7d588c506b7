#include "frame/FirstFrameQuit.h"

#include "frame/AfterFirstFrame.h"
#include "platform/Bundle.h"
#include "platform/NavigationController.h"

#include <QCoreApplication>
#include <QPointer>

void FirstFrameQuit::installIfRequested(NavigationController* window) {
    if (window == nullptr || qEnvironmentVariableIntValue("PERMIT_QUIT_AFTER_FIRST_FRAME") != 1)
        return;
    afterFirstFrame(
        [window = QPointer<NavigationController>(window)] {
            if (window)
                qInfo().noquote() << report(*window);
            QCoreApplication::quit();
        },
        window);
}

QString FirstFrameQuit::report(const NavigationController& window) {
    const ViewController* top = window.topViewController();
    const QString screen =
        top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
    return QStringLiteral("first frame: %1, bundle %2").arg(screen, Bundle::main().resourcePath());
}
