#include "frame/SceneDelegate.h"

#include "frame/GettingReadyViewController.h"
#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"

#include <QGuiApplication>

void SceneDelegate::willConnect(ScreenRegistry& registry) {
    ViewController* root = registry.contains(ScreenKeys::splash)
                               ? registry.instantiate(ScreenKeys::splash)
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
