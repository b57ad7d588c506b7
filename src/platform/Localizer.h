#pragma once

// Text by key in the current language. Texts come from the compiled translation files
// i18n/<area>_<language>.qm of the main bundle (ID-based: the key is the message id); every area
// of the chosen language is loaded, and with them Qt's own texts in that language (the system's
// qtbase and qtwebengine translations: a text field's or the web view's context menu, ...). The
// chosen language is remembered across launches under a settings key of its own. A key without a
// text yields the key itself.

#include <QString>

class Localizer {
public:
    static QString text(const char* key);
    static QString text(const QString& key);

    // "en" or "es"; before any choice, the system language when it is one of them, else "en".
    static QString currentLanguage();
    // Stores the choice and loads that language's texts; widgets get a LanguageChange event.
    static void setCurrentLanguage(const QString& code);
    // Loads the texts again, e.g. after the bundle moved.
    static void reload();
};

// Short form of Localizer::text.
inline QString L(const char* key) {
    return Localizer::text(key);
}
