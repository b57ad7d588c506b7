#pragma once

#include "frame/ScreenRegistry.h"
#include "shell/LanguageSelectionViewModel.h"
#include "shell/OnboardingPageViewController.h"

class QPushButton;
class QLabel;

// Onboarding, second page: the learner picks English or Spanish; the texts and the study
// content follow the choice from the next page on.
// Widgets by object name: "topLabel", "btEnglish", "btSpanish".
class Onboarding2ViewController final : public OnboardingPageViewController,
                                        public StoryboardLoadable<Onboarding2ViewController> {
    Q_OBJECT
public:
    explicit Onboarding2ViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::onboarding2.storyboardName(); }

    void onEnglishSelected();
    void onSpanishSelected();
    // Stores the language ("en" or "es") and opens the state invitation.
    void chooseLanguage(const QString& code);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QLabel* topLabel = nullptr;
    QPushButton* btEnglish = nullptr;
    QPushButton* btSpanish = nullptr;
    LanguageSelectionViewModel viewModel;
};
