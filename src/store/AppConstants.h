#pragma once

// Facts about the app that several screens need (practice pages, settings, planner).

#include <QString>

// The number of questions in the bank; the practice counter counts against it.
inline constexpr int questionBankSize = 400;

// The app's page in the store, shared and rated from several screens.
inline QString storePageUrl() {
    return QStringLiteral("https://apps.example.invalid/permit-study");
}
