#pragma once

#include "store/AppEvents.h"

#include <QList>
#include <QString>

class MainMenuViewController;

// One entry of the main menu: its key (what the menu opens), its title and hint in the language
// current when the menu was built, and its number, which picks its icon.
struct Section {
    QString key;
    QString title;
    QString subTitle;
    int icon = 0;
};

// One row of the menu table, which both builds the menu and dispatches its taps.
struct MenuEntry {
    const char* key;
    const char* titleKey;
    const char* hintKey;
    int icon;
    void (MainMenuViewController::*open)();
};

// The main menu's entries.
class MainMenuViewModel final {
public:
    // The entries built last; empty until buildSections().
    const QList<Section>& sections() const { return built; }

    // Replaces the entries with the nine of the menu, texts in the current language.
    QList<Section> buildSections();
    // The per-tap hook: records nothing for the menu's own keys and complains about any other.
    void trackMenuClick(const QString& key) const;
    // The row of the menu table with this key (compared as exact text); null for any other key.
    static const MenuEntry* entry(const QString& key);

private:
    AnalyticsTracker analytics;
    QList<Section> built;
};
