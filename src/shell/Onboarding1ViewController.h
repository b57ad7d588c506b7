#pragma once

#include "frame/ScreenRegistry.h"
#include "shell/OnboardingPageViewController.h"

class QPushButton;
class QLabel;

// Onboarding, first page: what the app offers, and a button on to the language choice.
// Widgets by object name: "topLabel", "btNext".
class Onboarding1ViewController final : public OnboardingPageViewController,
                                        public StoryboardLoadable<Onboarding1ViewController> {
    Q_OBJECT
public:
    explicit Onboarding1ViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::onboarding1.storyboardName(); }

    void onNextClicked();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    QLabel* topLabel = nullptr;
    QPushButton* btNext = nullptr;
};
