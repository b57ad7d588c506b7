#include "shell/LanguageSelectionViewController.h"

#include "frame/PushScreen.h"
#include "frame/views/ButtonIconRight.h"
#include "frame/views/RobotoFont.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int flagSize = 32;
} // namespace

LanguageSelectionViewController::LanguageSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void LanguageSelectionViewController::loadView() {
    QVBoxLayout* column = screenColumn(this);
    column->setContentsMargins(24, 48, 24, 48);
    column->setSpacing(16);
    auto* picture = new QLabel(this);
    picture->setPixmap(
        NamedImage::get(QStringLiteral("ic_language"), {64, 64}, devicePixelRatioF()));
    picture->setAlignment(Qt::AlignCenter);
    auto* title = new QLabel(L("language_screen_title"), this);
    setRole(title, Role::Title);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    const auto languageButton = [this](const char* key, const QString& image) {
        auto* button = new ButtonIconRight(this);
        button->setText(L(key));
        button->setIcon(QIcon(NamedImage::get(image, {flagSize, flagSize}, devicePixelRatioF())));
        button->setIconSize({flagSize, flagSize});
        button->setCursor(Qt::PointingHandCursor);
        return button;
    };
    btEnglish = languageButton(QT_TRID_NOOP("language_english"), QStringLiteral("lang_en"));
    btSpanish = languageButton(QT_TRID_NOOP("language_spanish"), QStringLiteral("lang_es"));
    column->addStretch(1);
    column->addWidget(picture);
    column->addWidget(title);
    column->addSpacing(16);
    column->addWidget(btEnglish);
    column->addWidget(btSpanish);
    column->addStretch(2);
    connect(btEnglish, &QPushButton::clicked, this,
            &LanguageSelectionViewController::selectEnglish);
    connect(btSpanish, &QPushButton::clicked, this,
            &LanguageSelectionViewController::selectSpanish);
    nameOutlets({{btEnglish, u"btEnglish"_s}, {btSpanish, u"btSpanish"_s}});
}

void LanguageSelectionViewController::viewDidLoad() {
    // Radius 12, border 2 in "LanguageButtonOutline", title in Roboto 26 regular: the
    // stylesheet's language buttons.
    for (ButtonIconRight* button : {btEnglish, btSpanish}) {
        setRole(button, Role::Language);
        button->setFont(robotoFont(26, FontWeight::Regular));
    }
}

void LanguageSelectionViewController::selectEnglish() {
    viewModel.selectLanguage(QStringLiteral("en"));
    openMainMenu();
}

void LanguageSelectionViewController::selectSpanish() {
    viewModel.selectLanguage(QStringLiteral("es"));
    openMainMenu();
}

void LanguageSelectionViewController::openMainMenu() {
    pushScreen(this, ScreenKeys::mainMenu);
}
