#include "practice/MainMenuNavigation.h"

#include "frame/PopToClass.h"
#include "platform/NavigationController.h"

void popToMainMenu(ViewController* from) {
    if (NavigationController* navigation = from->navigationController())
        popToViewController(navigation, "MainMenuViewController", true);
}
