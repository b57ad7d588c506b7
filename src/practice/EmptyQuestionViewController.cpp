#include "practice/EmptyQuestionViewController.h"

#include "frame/AfterFirstFrame.h"
#include "frame/views/PaintedLabel.h"
#include "frame/views/Style.h"
#include "platform/AlertController.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "practice/ScreenParts.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EmptyQuestionViewController::EmptyQuestionViewController(QWidget* parent)
    : ViewController(parent) {}

void EmptyQuestionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    ScreenHeader header = makeScreenHeader(this, L("Quiz"));
    backButton = header.back;
    root->addWidget(header.bar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(32, 24, 32, 48);
    body->setSpacing(20);
    emptyImage = new ImageView(this);
    emptyImage->setFixedSize(200, 150);
    emptyImage->setImage(
        NamedImage::get(QStringLiteral("empty_quiz"), {200, 150}, devicePixelRatioF()).toImage());
    // Measured and laid out once per width: the column asks the wrapped notice its height many
    // times, and the screen is painted again as its alert comes.
    emptyText = new PaintedLabel(L("empty_quiz_text"), this);
    setRole(emptyText, Role::Empty);
    emptyText->setWordWrap(true);
    emptyText->setAlignment(Qt::AlignCenter);
    body->addStretch(1);
    body->addWidget(emptyImage, 0, Qt::AlignHCenter);
    body->addWidget(emptyText);
    body->addStretch(2);
    root->addLayout(body, 1);
    nameOutlets({{backButton, u"backButton"_s},
                 {emptyImage, u"emptyImage"_s},
                 {emptyText, u"emptyText"_s}});
}

void EmptyQuestionViewController::viewDidLoad() {
    routeBack(this, backButton, ScreenKeys::mainMenu);
    // The alert fades in over the notice: it waits for the notice's first frame, which it would
    // otherwise delay by laying out and painting both.
    afterFirstFrame([notice = QPointer<EmptyQuestionViewController>(this)] {
        if (notice)
            notice->showEmptyAlert();
    });
}

void EmptyQuestionViewController::showEmptyAlert() {
    auto* alert =
        new AlertController(L("Quiz"), L("empty_quiz_text"), AlertController::Style::Alert);
    alert->addAction({L("back"), AlertAction::Style::Default, [this] { popToMainMenu(this); }});
    alert->addAction({L("dismiss"), AlertAction::Style::Cancel, {}});
    present(alert, true);
}
