#include "practice/MainMenuNavigation.h"

#include "frame/Navigation.h"
#include "platform/NavigationController.h"

void popToMainMenu(ViewController* from) {
    if (NavigationController* navigation = from->navigationController())
        popToViewController(navigation, "MainMenuViewController", true);
}
