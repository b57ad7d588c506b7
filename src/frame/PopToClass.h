#pragma once

class NavigationController;

// Pops to the screen nearest the top of the stack that is of the class, or of a subclass of it,
// named by its class name. Nothing happens when no screen matches or the top one already does.
void popToViewController(NavigationController* navigation, const char* className, bool animated);

template <class Screen> void popToViewController(NavigationController* navigation, bool animated) {
    popToViewController(navigation, Screen::staticMetaObject.className(), animated);
}
