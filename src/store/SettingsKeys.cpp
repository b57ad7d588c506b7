#include "store/SettingsKeys.h"

#include "store/ContentRecords.h"

#include <QTimeZone>

#include <limits>

namespace {
// The study content exists in these two languages only; a stored value of any other kind (another
// program's, a damaged file's) must not become a table name part or the locale of every row.
bool isStudyLanguage(const QString& code) {
    return code == QLatin1String("en") || code == QLatin1String("es");
}

// A date the planner can count to: a real moment whose local day lies in examDateRange(). A stored
// value may name a time zone that does not exist (another program's, a damaged file's), which
// reads as a moment in 1970, or lie millions of days away.
bool isExamDate(const QDateTime& date) {
    if (!date.isValid() || (date.timeSpec() == Qt::TimeZone && !date.timeZone().isValid()))
        return false;
    const QDate day = date.toLocalTime().date();
    // The local day of a sound moment is its own day, or one either side.
    return day.isValid() && qAbs(date.date().daysTo(day)) <= 1 && examDateRange().contains(day);
}
} // namespace

ExamDateRange examDateRange(QDate today) {
    constexpr int yearsEitherWay = 100;
    return {today.addYears(-yearsEitherWay), today.addYears(yearsEitherWay)};
}

DefaultsKey<QString> languageSelectedKey() {
    return {QStringLiteral("language_selected"), QStringLiteral("en"), isStudyLanguage};
}

DefaultsKey<bool> languageSelectedFlagKey() {
    return {QStringLiteral("language_selected_flag"), false};
}

DefaultsKey<QString> stateSelectedKey() {
    return {QStringLiteral("state_selected"), QStringLiteral("Alabama")};
}

DefaultsKey<qint64> stateSelectedIndexKey() {
    return {QStringLiteral("state_selected_index"), 1};
}

DefaultsKey<int> currentPracticeIndexKey() {
    return {QStringLiteral("current_practice_index"), 0};
}

DefaultsKey<std::optional<QDateTime>> examDateKey() {
    return DefaultsKey<std::optional<QDateTime>>(QStringLiteral("exam_date"), isExamDate);
}

DefaultsKey<bool> shouldPlayAudioKey() {
    return {QStringLiteral("should_play_audio"), true};
}

DefaultsKey<bool> shouldVibrateKey() {
    return {QStringLiteral("should_vibrate"), true};
}

DefaultsKey<std::optional<bool>> shouldShowOnboardingKey() {
    return DefaultsKey<std::optional<bool>>(QStringLiteral("should_show_onboarding"));
}

DefaultsKey<int> launchCounterKey() {
    return {QStringLiteral("launch_counter"), 0};
}

DefaultsKey<bool> reviewDialogDisplayedKey() {
    return {QStringLiteral("review_dialog_displayed"), false};
}

void incrementLaunchCounter() {
    const DefaultsKey<int> key = launchCounterKey();
    const int count = key.value();
    if (count < std::numeric_limits<int>::max())
        key.set(count + 1);
}

bool chooseLanguage(const QString& code) {
    if (!languageSelectedKey().set(code))
        return false;
    languageSelectedFlagKey().set(true);
    return true;
}

void chooseState(const State& state) {
    stateSelectedKey().set(state.title);
    stateSelectedIndexKey().set(state.id);
}
