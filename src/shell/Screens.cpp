#include "shell/Screens.h"

#include "frame/ScreenRegistry.h"
#include "shell/FeedbackViewController.h"
#include "shell/LanguageSelectionViewController.h"
#include "shell/MainMenuViewController.h"
#include "shell/Onboarding1ViewController.h"
#include "shell/Onboarding2ViewController.h"
#include "shell/Onboarding3ViewController.h"
#include "shell/PlannerExamViewController.h"
#include "shell/PlannerSetupViewController.h"
#include "shell/PracticeReviewViewController.h"
#include "shell/SettingsViewController.h"
#include "shell/SplashSelectStateViewController.h"
#include "shell/StateSelectionViewController.h"

void registerShellScreens(ScreenRegistry& registry) {
    registry.registerScreen<SplashSelectStateViewController>(ScreenKeys::splash);
    registry.registerScreen<MainMenuViewController>(ScreenKeys::mainMenu);
    registry.registerScreen<Onboarding1ViewController>(ScreenKeys::onboarding1);
    registry.registerScreen<Onboarding2ViewController>(ScreenKeys::onboarding2);
    registry.registerScreen<Onboarding3ViewController>(ScreenKeys::onboarding3);
    registry.registerScreen<StateSelectionViewController>(ScreenKeys::stateList);
    registry.registerScreen<LanguageSelectionViewController>(ScreenKeys::languageChoice);
    registry.registerScreen<PlannerSetupViewController>(ScreenKeys::plannerSetup);
    registry.registerScreen<PlannerExamViewController>(ScreenKeys::plannerCountdown);
    registry.registerScreen<SettingsViewController>(ScreenKeys::settings);
    registry.registerScreen<FeedbackViewController>(ScreenKeys::feedback);
    registry.registerScreen<PracticeReviewViewController>(ScreenKeys::ratingPrompt);
}
