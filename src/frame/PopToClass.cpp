#include "frame/PopToClass.h"

#include "platform/NavigationController.h"

void popToViewController(NavigationController* navigation, const char* className, bool animated) {
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if ((*it)->inherits(className)) {
            if (*it != stack.last())
                navigation->popTo(*it, animated);
            return;
        }
    }
}
