#include "frame/PopToClass.h"

#include "frame/ScreenRegistry.h"
#include "platform/NavigationController.h"

void popToViewController(NavigationController* navigation, const ScreenKey& key, bool animated) {
    if (!navigation)
        return;
    const QList<ViewController*> stack = navigation->viewControllers();
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if (ScreenRegistry::standsFor(*it, key)) {
            if (*it != stack.last())
                navigation->popTo(*it, animated);
            return;
        }
    }
}
