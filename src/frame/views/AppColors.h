#pragma once

// The app's palette by name: every colour that code paints or hands to a widget is one of these,
// read from colors.json (the same file the stylesheet's colour tokens come from). Each enumerator
// is spelt as its name in colors.json.

#include <QColor>

#include <cstdint>

enum class AppColor : std::uint8_t {
    AppBackground,
    AppPrimary,
    AppPrimaryDark,
    AppPrimarySoft,
    AppPrimaryDisabled,
    AppAccent,
    AppAccentSoft,
    AppAccentStrong,
    AppSuccess,
    AppDanger,
    CardBackground,
    CardBorder,
    Divider,
    TextPrimary,
    TextSecondary,
    TextTertiary,
    TextOnPrimary,
    IconNeutral,
    IconMuted,
    Scrim,
    PracticeCorrect,
    PracticeInCorrect,
    PracticeQuestionText,
    PracticeBottomNavBg,
    QuestionCorrect,
    QuestionIncorrect,
    ExamButtonTextColor,
    MainMenuCellBg,
    MainMenuRipple,
    RippleCircle,
    RippleBackground,
    RippleShadow,
    LanguageButtonOutline,
    PlannerCalendarHeaderTitleColor,
    PlannerPracticed,
    PlannerRemaining,
    PlannerFlipTile,
    PlannerFlipDigit,
    PlannerFlipShade,
    OnBoarding1Top,
    OnBoarding1Bottom,
    OnBoarding2Top,
    OnBoarding2Bottom,
    OnBoarding3Top,
    OnBoarding3Bottom,
};
inline constexpr int appColorCount = int(AppColor::OnBoarding3Bottom) + 1;

// The colour's name in colors.json.
const char* colorName(AppColor color);
// The named colour; invalid when colors.json lacks it.
QColor appColor(AppColor color);
// The named colour, for the places that cannot do without it: a missing one stops the app with a
// message naming it.
QColor requiredColor(AppColor color);
// The named colour, or `fallback` (a Qt global colour, as the screens' own rules give it) when
// colors.json lacks it.
QColor colorOr(AppColor color, Qt::GlobalColor fallback);
