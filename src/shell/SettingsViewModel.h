#pragma once

#include "shell/SettingRow.h"
#include "store/AppEvents.h"

#include <QList>
#include <QUrl>

#include <optional>

// What the settings screen shows and reports, apart from its widgets: the six rows, the event a
// tap on each logs, the shared text and the suggestion mail.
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

    // The six rows, titles in the current language; the state name as stored.
    static QList<SettingRow> rows();
    // The event a tap on the row with this id logs; none for the share row and unknown ids.
    static std::optional<AppEvents> eventOf(int id);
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
