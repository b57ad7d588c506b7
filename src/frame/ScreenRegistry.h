#pragma once

#include "platform/ViewController.h"

#include <QHash>
#include <QString>
#include <functional>

// Where screens come from: factories registered under a storyboard name and an identifier. A
// storyboard's initial screen stands under the empty identifier; the screens that code creates
// by class name stand in "Main" (or "TrafficSigns") under their class name. Screen libraries
// register theirs at start-up (registerPracticeScreens() and so on), so that screens of one
// library open those of another without knowing their classes.
class ScreenRegistry final {
public:
    using Factory = std::function<ViewController*()>;

    static ScreenRegistry& shared();

    // A later registration under the same name and identifier replaces the earlier one.
    void registerScreen(const QString& storyboard, const QString& identifier, Factory factory);
    void registerInitialScreen(const QString& storyboard, Factory factory) {
        registerScreen(storyboard, QString(), std::move(factory));
    }
    // Registers Screen under its own class name.
    template <class Screen> void registerByClassName(const QString& storyboard) {
        registerScreen(storyboard, QString::fromLatin1(Screen::staticMetaObject.className()),
                       [] { return new Screen; });
    }
    bool contains(const QString& storyboard, const QString& identifier = {}) const;

    // A new screen, not shown or kept by anyone. A screen that is not registered is null, after
    // one console line naming it. When expectedClass is given, a screen that is not of that class
    // (or a subclass) stops the app with a message naming both.
    ViewController* instantiate(const QString& storyboard, const QString& identifier = {},
                                const char* expectedClass = nullptr) const;
    // The same for a class this code knows: creation from "Main" under the class's name.
    template <class Screen>
    Screen* instantiateByClassName(const QString& storyboard = QStringLiteral("Main")) const {
        const char* name = Screen::staticMetaObject.className();
        return static_cast<Screen*>(instantiate(storyboard, QString::fromLatin1(name), name));
    }

    // The stop message for a screen of the wrong class, or empty when the screen is of the
    // expected class or a subclass of it (a null screen is not the registry's to judge).
    static QString wrongClassMessage(const QString& storyboard, const QString& identifier,
                                     const char* expectedClass, const QObject* screen);
    static QString missingScreenMessage(const QString& storyboard, const QString& identifier);

private:
    QHash<QString, Factory> factories;
};

// A screen that is the initial screen of a storyboard of its own. Screen provides
// `static QString storyboardName()`; it may provide `storyboardIdentifier()` to be created under
// an identifier instead (none does).
template <class Screen> class StoryboardLoadable {
public:
    static QString storyboardIdentifier() { return {}; }

    static Screen* instantiate() {
        return static_cast<Screen*>(ScreenRegistry::shared().instantiate(
            Screen::storyboardName(), Screen::storyboardIdentifier(),
            Screen::staticMetaObject.className()));
    }
};
