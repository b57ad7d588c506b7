#include "shell/SplashSelectStateViewController.h"

#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/NamedImage.h"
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
    icon->setImage(
        NamedImage::get(QStringLiteral("app_icon"), {iconSize, iconSize}, devicePixelRatioF())
            .toImage());
    column->addWidget(icon, 0, Qt::AlignCenter);
}

void SplashSelectStateViewController::viewDidLoad() {
    incrementLaunchCounter();
    if (languageSelectedFlagKey().value())
        pushScreen(this, ScreenKeys::mainMenu);
    else
        pushScreen(this, Onboarding1ViewController::instantiate());
    setupStateLimits();
}

void SplashSelectStateViewController::openSelectStte() {
    pushScreen(this, Onboarding1ViewController::instantiate());
}
