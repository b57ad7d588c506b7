#pragma once

// Every small setting of the app, with its stored name, type and default.

#include "platform/DefaultsKey.h"

#include <QDateTime>

#include <optional>

struct State;

// Language of the study content: "es" selects the Spanish tables, anything else the English ones.
DefaultsKey<QString> languageSelectedKey();
// A language has been chosen (the start screen then skips the onboarding).
DefaultsKey<bool> languageSelectedFlagKey();
// Name of the selected state, the key of the state-limit lookup.
DefaultsKey<QString> stateSelectedKey();
// Id of the selected state.
DefaultsKey<qint64> stateSelectedIndexKey();
// Practice page index last reached moving forward.
DefaultsKey<int> currentPracticeIndexKey();
// The days an exam date may fall on: a century either side of `today`. The planner's calendar
// offers only these days, and the key neither stores nor reads a date outside them, so a date the
// learner can confirm is always one the countdown shows.
struct ExamDateRange {
    QDate first;
    QDate last;
    bool contains(QDate day) const { return day.isValid() && day >= first && day <= last; }
};
ExamDateRange examDateRange(QDate today = QDate::currentDate());
// Exam date chosen in the planner; none until chosen. A moment whose local day lies outside
// examDateRange() is neither stored (set answers false and keeps the date stored before) nor read
// (none).
DefaultsKey<std::optional<QDateTime>> examDateKey();
DefaultsKey<bool> shouldPlayAudioKey();
DefaultsKey<bool> shouldVibrateKey();
// Written false when the onboarding opens the state list; nothing reads it, so it has no default.
DefaultsKey<std::optional<bool>> shouldShowOnboardingKey();
DefaultsKey<int> launchCounterKey();
DefaultsKey<bool> reviewDialogDisplayedKey();

// Adds one to "launch_counter"; at the largest int it stays there.
void incrementLaunchCounter();

// The learner's choice of language, wherever it is made (onboarding, settings): "language_selected"
// and the mark that a language has been chosen ("language_selected_flag"). False, writing nothing,
// for a code other than "en" and "es". The texts follow when the caller switches the localiser
// (Localizer::setCurrentLanguage), at the moment its screen needs.
bool chooseLanguage(const QString& code);
// The learner's choice of state, wherever it is made (the state list, settings): its name
// ("state_selected"), then its id ("state_selected_index").
void chooseState(const State& state);
