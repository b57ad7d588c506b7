#include "shell/SplashSelectStateViewController.h"

#include "frame/AfterFirstFrame.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "shell/Onboarding1ViewController.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QVBoxLayout>

namespace {
constexpr int iconSize = 96;
} // namespace

SplashSelectStateViewController::SplashSelectStateViewController(QWidget* parent)
    : ViewController(parent) {}

void SplashSelectStateViewController::loadView() {
    QVBoxLayout* column = screenColumn(this);
    auto* icon = new ImageView(this);
    icon->setFixedSize(iconSize, iconSize);
    // Drawn if the screen is ever painted: it pushes the first screen as it loads.
    icon->setNamedImage(QStringLiteral("app_icon"), {iconSize, iconSize});
    column->addWidget(icon, 0, Qt::AlignCenter);
}

void SplashSelectStateViewController::viewDidLoad() {
    // Counted once the first screen is on the screen: the settings write waits for its frame.
    afterFirstFrame(incrementLaunchCounter);
    if (languageSelectedFlagKey().value())
        pushScreen(this, ScreenKeys::mainMenu);
    else
        pushScreen(this, Onboarding1ViewController::instantiate());
    setupStateLimits();
}

void SplashSelectStateViewController::openSelectStte() {
    pushScreen(this, Onboarding1ViewController::instantiate());
}
