#include "shell/Screens.h"

#include "frame/ScreenRegistry.h"
#include "shell/LanguageSelectionViewController.h"
#include "shell/MainMenuViewController.h"
#include "shell/Onboarding1ViewController.h"
#include "shell/Onboarding2ViewController.h"
#include "shell/Onboarding3ViewController.h"
#include "shell/SplashSelectStateViewController.h"
#include "shell/StateSelectionViewController.h"

namespace {
template <class Screen> void registerInitial(ScreenRegistry& registry) {
    registry.registerInitialScreen(Screen::storyboardName(), [] { return new Screen; });
}
} // namespace

void registerShellScreens(ScreenRegistry& registry) {
    const QString main = QStringLiteral("Main");
    registry.registerByClassName<SplashSelectStateViewController>(main);
    registry.registerByClassName<MainMenuViewController>(main);
    registerInitial<Onboarding1ViewController>(registry);
    registerInitial<Onboarding2ViewController>(registry);
    registerInitial<Onboarding3ViewController>(registry);
    registerInitial<StateSelectionViewController>(registry);
    registerInitial<LanguageSelectionViewController>(registry);
}
