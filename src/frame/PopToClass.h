#pragma once

#include "frame/ScreenKeys.h"

class NavigationController;
class ViewController;

// Pops to the screen nearest the top of the stack that stands for the key: made under it by the
// screen registry, or of its class or a subclass of it. Nothing happens when no screen matches or
// the top one already does.
void popToViewController(NavigationController* navigation, const ScreenKey& key, bool animated);

// The same for a class this code knows: the nearest screen of that class or a subclass of it.
template <class Screen> void popToViewController(NavigationController* navigation, bool animated) {
    const char* name = Screen::staticMetaObject.className();
    popToViewController(navigation, ScreenKey{"", "", name}, animated);
}
