#include "frame/FirstFrameQuit.h"

#include "platform/Bundle.h"
#include "platform/NavigationController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstFrameQuit::FirstFrameQuit(NavigationController* window) : QObject(window), window(window) {}

void FirstFrameQuit::installIfRequested(NavigationController* window) {
    if (window == nullptr || qEnvironmentVariableIntValue("PERMIT_QUIT_AFTER_FIRST_FRAME") != 1)
        return;
    // Any widget of the window may be the first one painted.
    QCoreApplication::instance()->installEventFilter(new FirstFrameQuit(window));
}

QString FirstFrameQuit::report(const NavigationController& window) {
    const ViewController* top = window.topViewController();
    const QString screen =
        top ? QString::fromLatin1(top->metaObject()->className()) : QStringLiteral("none");
    return QStringLiteral("first frame: %1, bundle %2").arg(screen, Bundle::main().resourcePath());
}

bool FirstFrameQuit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || window.isNull() || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window)
        return false;
    QCoreApplication::instance()->removeEventFilter(this);
    // Quits on the next turn of the event loop, once this paint has reached the screen.
    QTimer::singleShot(0, this, [this] {
        qInfo().noquote() << report(*window);
        QCoreApplication::quit();
    });
    return false;
}
