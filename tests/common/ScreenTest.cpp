#include "ScreenTest.h"

#include "platform/Animations.h"
#include "platform/NamedColor.h"
#include "platform/NavigationController.h"

#include <QDir>

void ScreenTest::initTestCase() {
    env = std::make_unique<TestEnvironment>();
    env->linkBundleResources();
    NamedColor::reload();
    QDir::addSearchPath(QStringLiteral("images"), env->bundlePath() + QStringLiteral("/images"));
    Animations::setEnabled(false);
}

void ScreenTest::init() {
    env->reset();
    NamedColor::reload();
    Animations::setEnabled(false);
}

void ScreenTest::cleanup() {
    window.reset();
}

void ScreenTest::cleanupTestCase() {
    window.reset();
    env.reset();
    Animations::setEnabled(true);
}

NavigationController* ScreenTest::show(ViewController* root) {
    window.reset();
    window = std::make_unique<NavigationController>(root);
    window->resize(390, 844);
    window->show();
    return window.get();
}

void ScreenTest::pushScreen(ViewController* screen) {
    window->push(screen, false);
}

ViewController* ScreenTest::topScreen() const {
    return window ? window->topViewController() : nullptr;
}

QStringList ScreenTest::stackClasses() const {
    QStringList classes;
    if (window) {
        for (const ViewController* screen : window->viewControllers())
            classes.append(QString::fromLatin1(screen->metaObject()->className()));
    }
    return classes;
}
