#include "frame/views/AppColors.h"

#include "platform/NamedColor.h"

// A switch, so that the compiler names a colour left without its name.
const char* colorName(AppColor color) {
    switch (color) {
    case AppColor::AppBackground:
        return "AppBackground";
    case AppColor::AppPrimary:
        return "AppPrimary";
    case AppColor::AppPrimaryDark:
        return "AppPrimaryDark";
    case AppColor::AppPrimarySoft:
        return "AppPrimarySoft";
    case AppColor::AppPrimaryDisabled:
        return "AppPrimaryDisabled";
    case AppColor::AppAccent:
        return "AppAccent";
    case AppColor::AppAccentSoft:
        return "AppAccentSoft";
    case AppColor::AppAccentStrong:
        return "AppAccentStrong";
    case AppColor::AppSuccess:
        return "AppSuccess";
    case AppColor::AppDanger:
        return "AppDanger";
    case AppColor::CardBackground:
        return "CardBackground";
    case AppColor::CardBorder:
        return "CardBorder";
    case AppColor::Divider:
        return "Divider";
    case AppColor::TextPrimary:
        return "TextPrimary";
    case AppColor::TextSecondary:
        return "TextSecondary";
    case AppColor::TextTertiary:
        return "TextTertiary";
    case AppColor::TextOnPrimary:
        return "TextOnPrimary";
    case AppColor::IconNeutral:
        return "IconNeutral";
    case AppColor::IconMuted:
        return "IconMuted";
    case AppColor::Scrim:
        return "Scrim";
    case AppColor::PracticeCorrect:
        return "PracticeCorrect";
    case AppColor::PracticeInCorrect:
        return "PracticeInCorrect";
    case AppColor::PracticeQuestionText:
        return "PracticeQuestionText";
    case AppColor::PracticeBottomNavBg:
        return "PracticeBottomNavBg";
    case AppColor::QuestionCorrect:
        return "QuestionCorrect";
    case AppColor::QuestionIncorrect:
        return "QuestionIncorrect";
    case AppColor::ExamButtonTextColor:
        return "ExamButtonTextColor";
    case AppColor::MainMenuCellBg:
        return "MainMenuCellBg";
    case AppColor::MainMenuRipple:
        return "MainMenuRipple";
    case AppColor::RippleCircle:
        return "RippleCircle";
    case AppColor::RippleBackground:
        return "RippleBackground";
    case AppColor::RippleShadow:
        return "RippleShadow";
    case AppColor::LanguageButtonOutline:
        return "LanguageButtonOutline";
    case AppColor::PlannerCalendarHeaderTitleColor:
        return "PlannerCalendarHeaderTitleColor";
    case AppColor::PlannerPracticed:
        return "PlannerPracticed";
    case AppColor::PlannerRemaining:
        return "PlannerRemaining";
    case AppColor::PlannerFlipTile:
        return "PlannerFlipTile";
    case AppColor::PlannerFlipDigit:
        return "PlannerFlipDigit";
    case AppColor::PlannerFlipShade:
        return "PlannerFlipShade";
    case AppColor::OnBoarding1Top:
        return "OnBoarding1Top";
    case AppColor::OnBoarding1Bottom:
        return "OnBoarding1Bottom";
    case AppColor::OnBoarding2Top:
        return "OnBoarding2Top";
    case AppColor::OnBoarding2Bottom:
        return "OnBoarding2Bottom";
    case AppColor::OnBoarding3Top:
        return "OnBoarding3Top";
    case AppColor::OnBoarding3Bottom:
        return "OnBoarding3Bottom";
    }
    return "";
}

QColor appColor(AppColor color) {
    return NamedColor::get(QString::fromLatin1(colorName(color)));
}

QColor requiredColor(AppColor color) {
    const QColor found = appColor(color);
    if (!found.isValid())
        qFatal("The named colour %s is missing from colors.json", colorName(color));
    return found;
}

QColor colorOr(AppColor color, Qt::GlobalColor fallback) {
    const QColor found = appColor(color);
    return found.isValid() ? found : QColor(fallback);
}
