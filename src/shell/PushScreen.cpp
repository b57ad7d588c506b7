#include "shell/PushScreen.h"

#include "platform/NavigationController.h"

void pushScreen(ViewController* from, ViewController* screen) {
    if (!screen)
        return;
    if (NavigationController* navigation = from->navigationController())
        navigation->push(screen, true);
    else
        screen->deleteLater();
}
