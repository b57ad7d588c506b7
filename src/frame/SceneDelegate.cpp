#include "frame/SceneDelegate.h"

#include "frame/AfterFirstFrame.h"
#include "frame/GettingReadyViewController.h"
#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

QSize SceneDelegate::fittedSize(const QRect& available, const QMargins& frame) {
    const int freeWidth = std::max(1, available.width() - frame.left() - frame.right());
    const int freeHeight = std::max(1, available.height() - frame.top() - frame.bottom());
    if (freeWidth >= width && freeHeight >= height)
        return {width, height};
    const int fittedHeight = std::min(height, freeHeight);
    const int proportional = int(std::lround(double(width) * fittedHeight / height));
    const int fittedWidth = std::min({std::max(narrowestWidth, proportional), width, freeWidth});
    return {fittedWidth, fittedHeight};
}

void SceneDelegate::willConnect(ScreenRegistry& registry) {
    ViewController* root = registry.contains(ScreenKeys::splash)
                               ? registry.instantiate(ScreenKeys::splash)
                               : new GettingReadyViewController;
    auto* navigation = new NavigationController;
    navigation->setNavigationBarHidden(true);
    navigation->setAttribute(Qt::WA_DeleteOnClose);
    navigation->setWindowTitle(QGuiApplication::applicationDisplayName());
    // The frame is not known before the window is shown; it is taken off once it is. Sized before
    // the start screen goes in, so that the first screen is laid out once, at the window's size.
    const QScreen* screen = navigation->screen();
    navigation->resize(screen ? fittedSize(screen->availableGeometry()) : QSize(width, height));
    navigation->setViewControllers({root}, false);
    sceneWindow = navigation;
    navigation->show();
    afterFirstFrame([window = QPointer<QWidget>(navigation)] { fitFrameToScreen(window); },
                    navigation);
}

void SceneDelegate::fitFrameToScreen(QWidget* window) {
    if (!window || !window->windowHandle() || !window->screen())
        return;
    const QRect available = window->screen()->availableGeometry();
    const QSize fitted = fittedSize(available, window->windowHandle()->frameMargins());
    if (window->height() > fitted.height())
        window->resize(fitted);
    const QRect outer = window->frameGeometry();
    if (outer.top() < available.top() || outer.bottom() > available.bottom())
        window->move(outer.left(), available.top());
}

NavigationController* SceneDelegate::navigationController() const {
    return qobject_cast<NavigationController*>(sceneWindow.data());
}
