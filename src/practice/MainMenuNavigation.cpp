#include "practice/MainMenuNavigation.h"

#include "platform/NavigationController.h"

void popToMainMenu(ViewController* from) {
    NavigationController* navigation = from->navigationController();
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (qstrcmp((*it)->metaObject()->className(), "MainMenuViewController") == 0) {
            navigation->popTo(*it, true);
            return;
        }
    }
}
