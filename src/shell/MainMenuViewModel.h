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

struct MenuEntry;

// The main menu's entries.
class MainMenuViewModel final {
public:
    // The ids of the rows: what each opens.
    enum RowId {
        PracticeRow,
        TrafficSignsRow,
        ExamRow,
        QuestionBankRow,
        PlannerRow,
        WrongAnsweredQuizRow,
        FavoritesRow,
        SettingsRow,
        FeedbackRow,
    };

    // The entries built last; empty until buildSections().
    const QList<Section>& sections() const { return built; }

    // Replaces the entries with the nine of the menu, texts in the current language.
    QList<Section> buildSections();
    // The per-tap hook: records nothing for the menu's own keys and complains about any other.
    void trackMenuClick(const QString& key) const;
    // The row of the menu table with this key (compared as exact text); null for any other key.
    static const MenuEntry* entry(const QString& key);
    // The image of an entry's icon number; the practice image for numbers no entry has.
    static QString iconImage(int icon);

private:
    AnalyticsTracker analytics;
    QList<Section> built;
};

// One row of the menu table, which builds the menu; a tap on an entry opens what the screen does
// for its id.
struct MenuEntry {
    MainMenuViewModel::RowId id;
    const char* key; // Section::key, by which a tap finds its row
    const char* titleKey;
    const char* hintKey;
    int icon;          // Section::icon, the entry's number
    const char* image; // the image of its icon
};
