#include "shell/Onboarding2ViewController.h"

#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "shell/Onboarding3ViewController.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int flagSize = 28;
} // namespace

Onboarding2ViewController::Onboarding2ViewController(QWidget* parent)
    : OnboardingPageViewController(AppColor::OnBoarding2Top, AppColor::OnBoarding2Bottom,
                                   QStringLiteral("onboarding_2"), parent) {}

void Onboarding2ViewController::loadView() {
    QVBoxLayout* content = buildPage();
    topLabel = headline(L("onboarding2_title"));
    content->addWidget(topLabel);
    content->addWidget(bodyLabel(L("onboarding2_text")));
    content->addSpacing(8);
    const auto languageButton = [this](const char* key, const QString& image) {
        auto* button = new QPushButton(L(key), this);
        setRole(button, Role::Onboarding);
        button->setCursor(Qt::PointingHandCursor);
        button->setIcon(QIcon(NamedImage::get(image, {flagSize, flagSize}, devicePixelRatioF())));
        button->setIconSize({flagSize, flagSize});
        return button;
    };
    btEnglish = languageButton(QT_TRID_NOOP("language_english"), QStringLiteral("lang_en"));
    btSpanish = languageButton(QT_TRID_NOOP("language_spanish"), QStringLiteral("lang_es"));
    content->addWidget(btEnglish);
    content->addWidget(btSpanish);
    connect(btEnglish, &QPushButton::clicked, this, &Onboarding2ViewController::onEnglishSelected);
    connect(btSpanish, &QPushButton::clicked, this, &Onboarding2ViewController::onSpanishSelected);
    nameOutlets(
        {{topLabel, u"topLabel"_s}, {btEnglish, u"btEnglish"_s}, {btSpanish, u"btSpanish"_s}});
}

void Onboarding2ViewController::viewDidLoad() {
    paintGradient();
}

void Onboarding2ViewController::onEnglishSelected() {
    chooseLanguage(QStringLiteral("en"));
}

void Onboarding2ViewController::onSpanishSelected() {
    chooseLanguage(QStringLiteral("es"));
}

void Onboarding2ViewController::chooseLanguage(const QString& code) {
    viewModel.selectLanguage(code);
    pushScreen(this, Onboarding3ViewController::instantiate());
}
