#include "store/AppEvents.h"

QString eventName(AppEvents event) {
    switch (event) {
    case AppEvents::settingsStateChangeClick:
        return QStringLiteral("settings_state_change_clicked");
    case AppEvents::settingsLanguageChangeClick:
        return QStringLiteral("settings_language_change_clicked");
    case AppEvents::settingsSuggestClick:
        return QStringLiteral("settingsSuggestClick");
    case AppEvents::settingsSoundChangeClick:
        return QStringLiteral("settingsSoundChangeClick");
    case AppEvents::settingsVibrationChangeClick:
        return QStringLiteral("settingsVibrationChangeClick");
    case AppEvents::settingsShareClick:
        return QStringLiteral("settingsShareClick");
    case AppEvents::settingsFeebackClick:
        return QStringLiteral("settingsFeebackClick");
    }
    return {};
}

QVariantMap eventParameters(AppEvents) {
    return {};
}
