#pragma once

#include "store/AppEvents.h"

#include <QList>
#include <QString>

// One entry of the main menu: its key (what the menu opens), its title and hint in the language
// current when the menu was built, and its number, which picks its icon.
struct Section {
    QString key;
    QString title;
    QString subTitle;
    int icon = 0;
};

// The main menu's entries.
class MainMenuViewModel final {
public:
    AnalyticsTracker analytics;
    QList<Section> sections;

    // Replaces the entries with the nine of the menu, texts in the current language.
    QList<Section> buildSections();
    // The per-tap hook: records nothing for the menu's own keys and complains about any other.
    void trackMenuClick(const QString& key) const;
    static bool isMenuKey(const QString& key);
};
