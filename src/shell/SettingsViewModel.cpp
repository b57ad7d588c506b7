#include "shell/SettingsViewModel.h"

#include "platform/Localizer.h"
#include "store/AppConstants.h"
#include "store/SettingsKeys.h"

namespace {
QString storedState() {
    return stateSelectedKey().value();
}

QString languageName() {
    return languageSelectedKey().value() == QLatin1String("es") ? L("Spanish") : L("English");
}

// Rows without a value carry the language code; they never show it.
QString storedLanguage() {
    return languageSelectedKey().value();
}

// The rows in their order on the screen. QT_TRID_NOOP marks the text ids for the translation
// tools.
constexpr SettingEntry entries[] = {
    {SettingsViewModel::StateRow, QT_TRID_NOOP("Change State"), SettingRow::Value, "ic_location",
     storedState, nullptr, AppEvents::settingsStateChangeClick},
    {SettingsViewModel::LanguageRow, QT_TRID_NOOP("Change Language"), SettingRow::Value,
     "ic_language", languageName, nullptr, AppEvents::settingsLanguageChangeClick},
    {SettingsViewModel::SuggestionRow, nullptr, SettingRow::Navigation, "", storedLanguage, nullptr,
     AppEvents::settingsSuggestClick},
    {SettingsViewModel::SoundRow, QT_TRID_NOOP("Sound"), SettingRow::Switch,
     "practice_notification", storedLanguage, shouldPlayAudioKey,
     AppEvents::settingsSoundChangeClick},
    {SettingsViewModel::VibrationRow, QT_TRID_NOOP("Vibrations"), SettingRow::Switch, "vibration",
     storedLanguage, shouldVibrateKey, AppEvents::settingsVibrationChangeClick},
    {SettingsViewModel::ShareRow, QT_TRID_NOOP("Share App"), SettingRow::Navigation,
     "practice_share", storedLanguage, nullptr, std::nullopt},
    {SettingsViewModel::FeedbackRow, QT_TRID_NOOP("Feedback"), SettingRow::Navigation, "feedback",
     storedLanguage, nullptr, AppEvents::settingsFeebackClick},
};
} // namespace

QList<SettingRow> SettingsViewModel::rows() {
    QList<SettingRow> rows;
    for (const SettingEntry& entry : entries) {
        if (!entry.titleKey)
            continue;
        rows.append({entry.id, L(entry.titleKey), entry.value(), entry.kind,
                     QString::fromLatin1(entry.icon), entry.setting && entry.setting().value()});
    }
    return rows;
}

const SettingEntry* SettingsViewModel::entry(int id) {
    for (const SettingEntry& entry : entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

void SettingsViewModel::writeSwitch(int id, bool on) {
    if (const SettingEntry* switchRow = entry(id); switchRow && switchRow->setting)
        switchRow->setting().set(on);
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
