#include "NavigationTest.h"

#include "platform/Animations.h"

void NavigationTest::init() {
    Animations::setEnabled(false);
    log.clear();
    root = new Recorder(QStringLiteral("root"), &log);
    nav = new NavigationController(root);
    nav->resize(390, 844);
    nav->show();
}

void NavigationTest::cleanup() {
    delete nav;
    nav = nullptr;
    root = nullptr;
    Animations::setEnabled(true);
}
