#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/LanguageSelectionViewModel.h"

class ButtonIconRight;

// A language choice outside onboarding: English or Spanish, then the main menu. No screen of
// the app opens it today; it is registered for whoever will.
// Widgets by object name: "btEnglish", "btSpanish".
class LanguageSelectionViewController final
    : public ViewController,
      public StoryboardLoadable<LanguageSelectionViewController> {
    Q_OBJECT
public:
    explicit LanguageSelectionViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::languageChoice.storyboardName(); }

    void selectEnglish();
    void selectSpanish();
    void openMainMenu();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ButtonIconRight* btEnglish = nullptr;
    ButtonIconRight* btSpanish = nullptr;
    LanguageSelectionViewModel viewModel;
};
