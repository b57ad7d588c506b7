#include "shell/Onboarding3ViewController.h"

#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Localizer.h"
#include "shell/StateSelectionViewController.h"
#include "store/SettingsKeys.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

Onboarding3ViewController::Onboarding3ViewController(QWidget* parent)
    : OnboardingPageViewController(AppColor::OnBoarding3Top, AppColor::OnBoarding3Bottom,
                                   QStringLiteral("onboarding_3"), parent) {}

void Onboarding3ViewController::loadView() {
    QVBoxLayout* content = buildPage();
    QLabel* title = headline(L("onboarding3_title"));
    btStates = new QPushButton(this);
    setRole(btStates, Role::Onboarding);
    btStates->setCursor(Qt::PointingHandCursor);
    content->addWidget(title);
    content->addWidget(bodyLabel(L("onboarding3_text")));
    content->addSpacing(8);
    content->addWidget(btStates);
    connect(btStates, &QPushButton::clicked, this,
            &Onboarding3ViewController::onSelectStatesClicked);
    nameOutlets({{btStates, u"btStates"_s}});
}

void Onboarding3ViewController::viewDidLoad() {
    paintGradient();
    btStates->setText(L("select_your_state"));
}

void Onboarding3ViewController::onSelectStatesClicked() {
    openStates();
}

void Onboarding3ViewController::openStates() {
    shouldShowOnboardingKey().set(false);
    pushScreen(this, StateSelectionViewController::instantiate());
}
