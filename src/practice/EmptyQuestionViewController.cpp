#include "practice/EmptyQuestionViewController.h"

#include "platform/AlertController.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"
#include "practice/MainMenuNavigation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EmptyQuestionViewController::EmptyQuestionViewController(QWidget* parent)
    : ViewController(parent) {}

void EmptyQuestionViewController::loadView() {
    setProperty("role", "screen");
    setAttribute(Qt::WA_StyledBackground);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);

    auto* header = new QWidget(this);
    header->setProperty("role", "header");
    header->setAttribute(Qt::WA_StyledBackground);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 10, 12, 10);
    backButton = new ImageView(header);
    backButton->setFixedSize(28, 28);
    backButton->setImage(
        NamedImage::get(QStringLiteral("ic_back"), {28, 28}, devicePixelRatioF()).toImage());
    backButton->setCursor(Qt::PointingHandCursor);
    auto* title = new QLabel(L("Quiz"), header);
    title->setProperty("role", "headerTitle");
    title->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(backButton);
    headerRow->addWidget(title, 1);
    headerRow->addSpacing(28);
    root->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(32, 24, 32, 48);
    body->setSpacing(20);
    emptyImage = new ImageView(this);
    emptyImage->setFixedSize(200, 150);
    emptyImage->setImage(
        NamedImage::get(QStringLiteral("empty_quiz"), {200, 150}, devicePixelRatioF()).toImage());
    emptyText = new QLabel(L("empty_quiz_text"), this);
    emptyText->setProperty("role", "empty");
    emptyText->setWordWrap(true);
    emptyText->setAlignment(Qt::AlignCenter);
    body->addStretch(1);
    body->addWidget(emptyImage, 0, Qt::AlignHCenter);
    body->addWidget(emptyText);
    body->addStretch(2);
    root->addLayout(body, 1);
}

void EmptyQuestionViewController::viewDidLoad() {
    auto* tap = new TapGestureRecognizer(backButton);
    backButton->setUserInteractionEnabled(true);
    tap->addTarget(this, [this](GestureRecognizer* g) { backTappedWithGesture(g); });
    if (NavigationController* navigation = navigationController()) {
        navigation->interactivePopGestureRecognizer()->setDelegate(this);
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
    }
    showEmptyAlert();
}

void EmptyQuestionViewController::showEmptyAlert() {
    auto* alert =
        new AlertController(L("Quiz"), L("empty_quiz_text"), AlertController::Style::Alert);
    alert->addAction({L("back"), AlertAction::Style::Default, [this] { popToMainMenu(this); }});
    alert->addAction({L("dismiss"), AlertAction::Style::Cancel, {}});
    present(alert, true);
}

void EmptyQuestionViewController::backTappedWithGesture(GestureRecognizer* gesture) {
    if (qobject_cast<ImageView*>(gesture->view()))
        popToMainMenu(this);
}

bool EmptyQuestionViewController::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    NavigationController* navigation = navigationController();
    if (navigation && recognizer == navigation->interactivePopGestureRecognizer())
        popToMainMenu(this);
    return false;
}
