#include "frame/PushScreen.h"

#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"

void pushScreen(ViewController* from, ViewController* screen) {
    if (!screen)
        return;
    if (NavigationController* navigation = from->navigationController())
        navigation->push(screen, true);
    else
        screen->deleteLater();
}

void pushScreen(ViewController* from, const ScreenKey& key) {
    pushScreen(from, ScreenRegistry::shared().instantiate(key));
}
