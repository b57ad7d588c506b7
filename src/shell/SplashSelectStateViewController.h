#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"

// The root of the window's navigation: on every launch it counts the launch and opens the main
// menu once a language has been chosen, else the first onboarding page; then it fills the
// per-state limit table.
class SplashSelectStateViewController final
    : public ViewController,
      public StoryboardLoadable<SplashSelectStateViewController> {
    Q_OBJECT
public:
    explicit SplashSelectStateViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return QString::fromLatin1(ScreenKeys::splashStoryboard); }

    // Opens a new first onboarding page.
    void openSelectStte();

protected:
    void loadView() override;
    void viewDidLoad() override;
};
