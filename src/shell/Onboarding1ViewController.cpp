#include "shell/Onboarding1ViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Localizer.h"
#include "shell/Onboarding2ViewController.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Onboarding1ViewController::Onboarding1ViewController(QWidget* parent)
    : OnboardingPageViewController(AppColor::OnBoarding1Top, AppColor::OnBoarding1Bottom,
                                   QStringLiteral("onboarding_1"), parent) {}

void Onboarding1ViewController::loadView() {
    QVBoxLayout* content = buildPage();
    topLabel = headline(L("onboarding1_title"));
    btNext = new QPushButton(L("onboarding_next"), this);
    setRole(btNext, Role::Onboarding);
    btNext->setCursor(Qt::PointingHandCursor);
    content->addWidget(topLabel);
    content->addWidget(bodyLabel(L("onboarding1_text")));
    content->addSpacing(8);
    content->addWidget(btNext);
    connect(btNext, &QPushButton::clicked, this, &Onboarding1ViewController::onNextClicked);
    nameOutlets({{topLabel, u"topLabel"_s}, {btNext, u"btNext"_s}});
}

void Onboarding1ViewController::viewDidLoad() {
    // The stylesheet rounds the onboarding buttons: 24 points, as on every page.
    paintGradient();
}

void Onboarding1ViewController::viewWillAppear(bool /*animated*/) {
    holdEdgeSwipe(this); // behind the first page is only the start screen
}

void Onboarding1ViewController::onNextClicked() {
    pushScreen(this, Onboarding2ViewController::instantiate());
}
