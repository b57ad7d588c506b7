#include "store/StateLimits.h"

#include "store/SettingsKeys.h"

QHash<QString, QString>& stateLimits() {
    static QHash<QString, QString> limits;
    return limits;
}

void setupStateLimits() {
    const QStringList zero = {"ALASKA",   "ARIZONA",   "DELAWARE",       "DISTRICT COLUMBIA",
                              "HAWAII",   "ILLINOIS",  "MAINE",          "MARYLAND",
                              "MICHIGAN", "MINNESOTA", "NORTH CAROLINA", "OKLAHOMA",
                              "OREGON",   "TEXAS",     "UTAH",           "WISCONSIN"};
    const QStringList two = {
        "ALABAMA",      "ARKANSAS",       "CALIFORNIA",    "COLORADO",      "CONNECTICUT",
        "FLORIDA",      "GEORGIA",        "IDAHO",         "INDIANA",       "IOWA",
        "KANSAS",       "KENTUCKY",       "LOUISIANA",     "MASSACHUSETTS", "MISSISSIPPI",
        "MISSOURI",     "MONTANA",        "NEBRASKA",      "NEVADA",        "NEW HAMPSHIRE",
        "NEW MEXICO",   "NEW YORK",       "NORTH DAKOTA",  "OHIO",          "PENNSYLVANIA",
        "RHODE ISLAND", "SOUTH CAROLINA", "SOUTH DAKOTA",  "TENNESSEE",     "VERMONT",
        "VIRGINIA",     "WASHINGTON",     "WEST VIRGINIA", "WYOMING"};
    QHash<QString, QString>& limits = stateLimits();
    for (const QString& state : zero)
        limits.insert(state, QStringLiteral("0.00"));
    limits.insert(QStringLiteral("NEW JERSEY"), QStringLiteral("0.01"));
    for (const QString& state : two)
        limits.insert(state, QStringLiteral("0.02"));
}

QString stateLimit() {
    return stateLimits().value(stateSelectedKey().value(), QStringLiteral("0.02"));
}

bool carriesStateLimit(const PracticeQuestion& question) {
    return question.id == 502 || question.id == 563 || question.id == 575;
}

QString displayedOptionText(const PracticeQuestion& question, const QString& stored,
                            LimitPlace place) {
    if (!carriesStateLimit(question))
        return stored;
    const bool applies = place == LimitPlace::FirstOptionButton ||
                         (question.answer == QLatin1String("1") &&
                          (place == LimitPlace::CorrectAnswerRow || stored == question.a));
    return applies ? stateLimit() + QLatin1Char('%') : stored;
}
