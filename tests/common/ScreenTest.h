#pragma once

// The base of every screen test. Once per test case: a first launch (TestEnvironment) with the
// built resources linked into its bundle, the colours read afresh, the stylesheet's image path set
// and animations switched off. Per test: the settings and the progress folder emptied again, and
// at the end the window of the test closed. A test shows its screens with show() and push(), and
// reaches widgets by object name (child<QPushButton>("btNext")).
//
// A test class derives from ScreenTest and inherits its init and cleanup; one that needs more
// declares its own slot and calls the base first (ScreenTest::init()).

#include "TestEnvironment.h"
#include "platform/NavigationController.h"

#include <QObject>
#include <QWidget>

#include <memory>

class ScreenTest : public QObject {
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

protected:
    // A new phone-sized window (390 × 844) whose navigation starts at `root`; it replaces the
    // window shown before and is closed when the test ends.
    NavigationController* show(ViewController* root);
    // The navigation of the window shown last.
    NavigationController* navigation() const { return window.get(); }
    // Pushes `screen` without animation onto the window's navigation.
    template <class Screen> Screen* push(Screen* screen) {
        pushScreen(screen);
        return screen;
    }
    // The top screen when it is a Screen, else null.
    template <class Screen> Screen* top() const { return qobject_cast<Screen*>(topScreen()); }
    // The stack of the window's navigation, each screen by its class name.
    QStringList stackClasses() const;

    std::unique_ptr<TestEnvironment> env;

private:
    void pushScreen(ViewController* screen);
    ViewController* topScreen() const;

    std::unique_ptr<NavigationController> window;
};

// The descendant of `root` with this object name; null, after a warning naming it, when there is
// none.
template <class Widget> Widget* child(const QObject* root, const char* objectName) {
    auto* found = root->findChild<Widget*>(QString::fromLatin1(objectName));
    if (!found)
        qWarning("No %s named %s", Widget::staticMetaObject.className(), objectName);
    return found;
}
