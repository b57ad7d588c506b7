#pragma once

#include "frame/ScreenKeys.h"
#include "platform/ViewController.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <optional>

// Where screens come from: factories registered under their screen keys (frame/ScreenKeys.h),
// standing for the storyboards of the phone. Screen libraries register theirs at start-up
// (registerPracticeScreens() and so on), so that screens of one library open those of another
// without knowing their classes. A screen made here is marked with the key it was made under.
class ScreenRegistry final {
public:
    using Factory = std::function<ViewController*()>;
    template <class Argument> using FactoryWith = std::function<ViewController*(Argument)>;

    static ScreenRegistry& shared();

    // A later registration under the same key replaces the earlier one.
    void registerScreen(const ScreenKey& key, Factory factory);
    // Registers `new Screen` under the key.
    template <class Screen> void registerScreen(const ScreenKey& key) {
        registerScreen(key, [] { return new Screen; });
    }
    // A screen whose opener hands it an argument; made without one, it gets Argument{}.
    template <class Argument>
    void registerScreen(const ScreenKeyWith<Argument>& key, FactoryWith<Argument> factory) {
        insert(key.key, withArgument(std::move(factory)), false, true);
    }
    // For tests: a screen of any class stands in under the key for the one another library
    // provides. It is spared the class check, and made under the key it stands for the key when
    // the stack is unwound.
    void registerStandIn(const ScreenKey& key, Factory factory = {});
    template <class Argument>
    void registerStandIn(const ScreenKeyWith<Argument>& key, FactoryWith<Argument> factory) {
        insert(key.key, withArgument(std::move(factory)), true, true);
    }
    bool contains(const ScreenKey& key) const;
    template <class Argument> bool contains(const ScreenKeyWith<Argument>& key) const {
        return contains(key.key);
    }

    // One registered screen: its key and whether its opener hands it a value (a ScreenKeyWith).
    struct Registered {
        ScreenKey key;
        bool takesArgument = false;
    };
    // The screens registered, stand-ins left out, in the order of their first registration: what
    // a look at every screen goes through (the screen tour, the screen fit tests). The keys' texts
    // are the registry's own, kept until their key is registered again.
    QList<Registered> screens() const;

    // A new screen, not shown or kept by anyone. A key that is not registered gives null, after
    // one console line naming it. A screen that is not of the key's class (or a subclass) stops
    // the app with a message naming both.
    ViewController* instantiate(const ScreenKey& key) const;
    template <class Argument>
    ViewController* instantiate(const ScreenKeyWith<Argument>& key, Argument argument) const {
        return make(key.key, argument);
    }
    // The same, for a screen whose class the caller knows.
    template <class Screen> Screen* instantiate(const ScreenKey& key) const {
        return qobject_cast<Screen*>(instantiate(key));
    }

    // Marks the screen as made under the key (what instantiate does), so that it stands for the
    // key when the stack is unwound to it; for stand-ins in tests.
    static void markAs(ViewController* screen, const ScreenKey& key);
    // Whether the screen stands for the key: made under it, or of the key's class or a subclass.
    static bool standsFor(const ViewController* screen, const ScreenKey& key);

    // The stop message for a screen of the wrong class, or empty when the screen is of the
    // expected class or a subclass of it (a null screen is not the registry's to judge).
    static QString wrongClassMessage(const ScreenKey& key, const char* expectedClass,
                                     const QObject* screen);
    static QString missingScreenMessage(const ScreenKey& key);

private:
    using AnyFactory = std::function<ViewController*(const std::any&)>;
    struct Registration {
        AnyFactory make;
        bool standIn = false;
        bool takesArgument = false;
        // The key's texts, kept here: a key may be made from texts that do not outlive the call.
        QByteArray storyboard, identifier, className;
        int order = 0;
    };
    template <class Argument> static AnyFactory withArgument(FactoryWith<Argument> factory) {
        return [factory = std::move(factory)](const std::any& argument) {
            const auto* given = std::any_cast<Argument>(&argument);
            return factory(given ? *given : Argument{});
        };
    }
    void insert(const ScreenKey& key, AnyFactory factory, bool standIn, bool takesArgument);
    ViewController* make(const ScreenKey& key, const std::any& argument) const;

    QHash<QString, Registration> factories;
    int registrations = 0;
};

// A screen that is the initial screen of a storyboard of its own. Screen provides
// `static QString storyboardName()`; it may provide `storyboardIdentifier()` to be created under
// an identifier instead (none does).
template <class Screen> class StoryboardLoadable {
public:
    static QString storyboardIdentifier() { return {}; }

    static Screen* instantiate() {
        const QByteArray storyboard = Screen::storyboardName().toLatin1();
        const QByteArray identifier = Screen::storyboardIdentifier().toLatin1();
        const ScreenKey key{storyboard.constData(), identifier.constData(),
                            Screen::staticMetaObject.className()};
        return static_cast<Screen*>(ScreenRegistry::shared().instantiate(key));
    }
};
