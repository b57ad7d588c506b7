#include "frame/SceneDelegate.h"

#include "frame/GettingReadyViewController.h"
#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"

#include <QGuiApplication>

void SceneDelegate::willConnect(ScreenRegistry& registry) {
    const QString storyboard = QStringLiteral("Main");
    const QString start = QStringLiteral("SplashSelectStateViewController");
    ViewController* root = registry.contains(storyboard, start)
                               ? registry.instantiate(storyboard, start)
                               : new GettingReadyViewController;
    auto* navigation = new NavigationController(root);
    navigation->setNavigationBarHidden(true);
    navigation->setAttribute(Qt::WA_DeleteOnClose);
    navigation->setWindowTitle(QGuiApplication::applicationDisplayName());
    navigation->resize(width, height);
    sceneWindow = navigation;
    navigation->show();
}

NavigationController* SceneDelegate::navigationController() const {
    return qobject_cast<NavigationController*>(sceneWindow.data());
}
