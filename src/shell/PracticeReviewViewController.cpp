#include "shell/PracticeReviewViewController.h"

#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Application.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "store/AppConstants.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pictureSize = 96;
} // namespace

PracticeReviewViewController::PracticeReviewViewController(QWidget* parent)
    : ViewController(parent) {
    // The screen below shows through the backdrop.
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void PracticeReviewViewController::loadView() {
    setRole(this, Role::Scrim);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 24, 24, 24);

    container = new QWidget(this);
    setRole(container, Role::Sheet);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setMaximumWidth(340);
    auto* card = new QVBoxLayout(container);
    card->setContentsMargins(24, 28, 24, 24);
    card->setSpacing(12);
    auto* picture = new ImageView(container);
    picture->setFixedHeight(pictureSize);
    setNamedImage(picture, QStringLiteral("ic_card_side_happy"));
    auto* title = new QLabel(L("review_title"), container);
    setRole(title, Role::Title);
    auto* message = new QLabel(L("review_message"), container);
    setRole(message, Role::Body);
    for (QLabel* label : {title, message}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
    }
    btNo = new QPushButton(L("review_no"), container);
    setRole(btNo, Role::Secondary);
    btYes = new QPushButton(L("review_yes"), container);
    setRole(btYes, Role::Primary);
    BottomBar buttons{new QWidget(container), nullptr};
    buttons.row = new QHBoxLayout(buttons.bar);
    buttons.row->setContentsMargins(0, 0, 0, 0);
    buttons.row->setSpacing(12);
    for (QPushButton* button : {btNo, btYes}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        buttons.row->addWidget(button, 1);
    }
    // Yes and No stand in a column where their texts do not fit side by side.
    stackButtonsWhenNarrow(buttons, {btNo, btYes});
    card->addWidget(picture);
    card->addWidget(title);
    card->addWidget(message);
    card->addSpacing(8);
    card->addWidget(buttons.bar);

    outer->addStretch();
    auto* centre = new QHBoxLayout;
    centre->addStretch();
    centre->addWidget(container, 1);
    centre->addStretch();
    outer->addLayout(centre);
    outer->addStretch();

    connect(btNo, &QPushButton::clicked, this, &PracticeReviewViewController::onCancelClicked);
    connect(btYes, &QPushButton::clicked, this, &PracticeReviewViewController::onOkClicked);
    nameOutlets({{container, u"container"_s}, {btNo, u"btNo"_s}, {btYes, u"btYes"_s}});
}

void PracticeReviewViewController::viewDidLoad() {
    QTimer::singleShot(dimmingDelay, this, [this] { setLook(this, Look::Dimmed); });
}

void PracticeReviewViewController::onCancelClicked() {
    dismiss(true);
}

void PracticeReviewViewController::onOkClicked() {
    openStoreReview();
}

void PracticeReviewViewController::openStoreReview() {
    const std::optional<QUrl> url = reviewUrl(storePageUrl());
    if (!url)
        return;
    Application::openURL(*url);
    dismiss(true);
}

std::optional<QUrl> PracticeReviewViewController::reviewUrl(const QString& address) {
    QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return std::nullopt;
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("write-review"));
    url.setQuery(query);
    return url;
}
