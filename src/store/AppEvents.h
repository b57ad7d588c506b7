#pragma once

// The events the app could report to an analytics service; no provider receives them.

#include "platform/Analytics.h"

#include <QString>
#include <QVariantMap>

enum class AppEvents {
    settingsStateChangeClick,
    settingsLanguageChangeClick,
    settingsSuggestClick,
    settingsSoundChangeClick,
    settingsVibrationChangeClick,
    settingsShareClick,
    settingsFeebackClick
};

QString eventName(AppEvents event);
// Every event carries no parameters.
QVariantMap eventParameters(AppEvents event);

// Held by some view models; does nothing.
struct AnalyticsTracker {};
