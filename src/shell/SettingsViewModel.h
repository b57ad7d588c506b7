#pragma once

#include "platform/DefaultsKey.h"
#include "shell/SettingRow.h"
#include "store/AppEvents.h"

#include <QList>
#include <QUrl>

#include <optional>

struct SettingEntry;

// What the settings screen shows and reports, apart from its widgets: the rows, the event a tap on
// each logs, the switches' settings, the shared text and the suggestion mail.
class SettingsViewModel final {
public:
    // Logs the event of each tapped row; no provider is added, so nothing leaves the app.
    Analytics<AppEvents>& analytics() { return events; }

    // The ids of the rows (2 and 3 belong to none).
    enum RowId {
        StateRow = 0,
        LanguageRow = 1,
        SuggestionRow = 2,
        SoundRow = 4,
        VibrationRow = 5,
        ShareRow = 6,
        FeedbackRow = 7,
    };

    // The six rows, titles in the current language; the state name as stored; the switches as
    // their settings are now.
    static QList<SettingRow> rows();
    // The entry of the table with this id; null for ids no entry has.
    static const SettingEntry* entry(int id);
    // Writes a switch row's setting; other ids write nothing.
    static void writeSwitch(int id, bool on);
    // The text the share sheet offers: the invitation, a line break and the store page.
    static QString shareText();
    // A new mail to `to` with the subject and body; none when they do not form an address.
    static std::optional<QUrl> createEmailUrl(const QString& to, const QString& subject,
                                              const QString& body);
    // Where suggestions by mail go.
    static QString suggestionMailbox();

private:
    Analytics<AppEvents> events;
    AnalyticsTracker analytics2;
};

// One row of the settings table, which builds the rows, names the setting a switch shows and
// writes, and the event a tap on its card logs. What the tap does is the screen's, by the id.
struct SettingEntry {
    SettingsViewModel::RowId id;
    const char* titleKey; // null: no row shows the entry; only a tap given its id reaches it
    SettingRow::Type kind;
    const char* icon;               // the image of the row's icon
    QString (*value)();             // the row's value text (subText)
    DefaultsKey<bool> (*setting)(); // a switch row's setting; null for the others
    std::optional<AppEvents> event; // logged after a tap on the card; none: nothing
};
