#pragma once

#include "frame/ScreenRegistry.h"
#include "shell/OnboardingPageViewController.h"

class QPushButton;

// Onboarding, last page: invites the learner to pick the state of the exam.
// Widgets by object name: "btStates".
class Onboarding3ViewController final : public OnboardingPageViewController,
                                        public StoryboardLoadable<Onboarding3ViewController> {
    Q_OBJECT
public:
    explicit Onboarding3ViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::onboarding3.storyboardName(); }

    void onSelectStatesClicked();
    // Opens a new state list.
    void openStates();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QPushButton* btStates = nullptr;
};
