#include "shell/SettingsViewModel.h"

#include "platform/Localizer.h"
#include "store/AppConstants.h"
#include "store/SettingsKeys.h"

QList<SettingRow> SettingsViewModel::rows() {
    const QString stored = languageSelectedKey().value();
    const QString language = stored == QLatin1String("es") ? L("Spanish") : L("English");
    // Rows without a value carry the language code; they never show it.
    return {
        {StateRow, L("Change State"), stateSelectedKey().value(), SettingRow::Value,
         QStringLiteral("ic_location")},
        {LanguageRow, L("Change Language"), language, SettingRow::Value,
         QStringLiteral("ic_language")},
        {SoundRow, L("Sound"), stored, SettingRow::Switch, QStringLiteral("practice_notification")},
        {VibrationRow, L("Vibrations"), stored, SettingRow::Switch, QStringLiteral("vibration")},
        {ShareRow, L("Share App"), stored, SettingRow::Navigation,
         QStringLiteral("practice_share")},
        {FeedbackRow, L("Feedback"), stored, SettingRow::Navigation, QStringLiteral("feedback")},
    };
}

std::optional<AppEvents> SettingsViewModel::eventOf(int id) {
    switch (id) {
    case StateRow:
        return AppEvents::settingsStateChangeClick;
    case LanguageRow:
        return AppEvents::settingsLanguageChangeClick;
    case SuggestionRow:
        return AppEvents::settingsSuggestClick;
    case SoundRow:
        return AppEvents::settingsSoundChangeClick;
    case VibrationRow:
        return AppEvents::settingsVibrationChangeClick;
    case FeedbackRow:
        return AppEvents::settingsFeebackClick;
    default:
        return std::nullopt;
    }
}

QString SettingsViewModel::shareText() {
    return L("share_text") + QLatin1Char('\n') + storePageUrl();
}

std::optional<QUrl> SettingsViewModel::createEmailUrl(const QString& to, const QString& subject,
                                                      const QString& body) {
    if (to.isEmpty())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(to);
    url.setQuery(QStringLiteral("subject=%1&body=%2")
                     .arg(QString::fromLatin1(QUrl::toPercentEncoding(subject)),
                          QString::fromLatin1(QUrl::toPercentEncoding(body))));
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QString SettingsViewModel::suggestionMailbox() {
    return QStringLiteral("suggestions@permit-study.example.invalid");
}
