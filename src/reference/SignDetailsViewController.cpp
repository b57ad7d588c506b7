#include "reference/SignDetailsViewController.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/AppColors.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "frame/views/VerticalAlignedLabel.h"
#include "platform/ImageView.h"
#include "platform/NamedImage.h"
#include "platform/TapGestureRecognizer.h"
#include "reference/SignsGridViewModel.h"
#include "store/ConsoleTexts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int cardWidth = 300;
constexpr int signSide = 200;
constexpr int heartSize = 40;
} // namespace

SignDetailsViewController::SignDetailsViewController(SignDetailsSetup setup, QWidget* parent)
    : ViewController(parent), setup(std::move(setup)) {
    delegate.set(this->setup.delegate);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

void SignDetailsViewController::loadView() {
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    container = new QWidget(this);
    container->setAttribute(Qt::WA_StyledBackground);
    setRole(container, Role::Scrim);
    whole->addWidget(container);

    auto* centre = new QHBoxLayout(container);
    signContainer = new QWidget(container);
    signContainer->setAttribute(Qt::WA_StyledBackground);
    setRole(signContainer, Role::Sheet);
    signContainer->setFixedWidth(cardWidth);
    centre->addWidget(signContainer, 0, Qt::AlignCenter);

    auto* card = new QVBoxLayout(signContainer);
    card->setContentsMargins(16, 12, 12, 24);
    card->setSpacing(12);
    closeButton = new QPushButton(signContainer);
    setRole(closeButton, Role::Icon);
    closeButton->setIcon(
        QIcon(NamedImage::get(QStringLiteral("ic_close"), {24, 24}, devicePixelRatioF())));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFocusPolicy(Qt::NoFocus);
    card->addWidget(closeButton, 0, Qt::AlignRight);

    signImage = new ImageView(signContainer);
    signImage->setFixedSize(signSide, signSide);
    card->addWidget(signImage, 0, Qt::AlignHCenter);

    signLabel = new VerticalAlignedLabel(signContainer);
    setRole(signLabel, Role::Headline);
    signLabel->setWordWrap(true);
    signLabel->setAlignment(Qt::AlignCenter);
    signLabel->setMinimumHeight(48);
    card->addWidget(signLabel);

    favoriteImage = new ImageView(signContainer);
    favoriteImage->setFixedSize(heartSize, heartSize);
    favoriteImage->setCursor(Qt::PointingHandCursor);
    card->addWidget(favoriteImage, 0, Qt::AlignHCenter);
    nameOutlets({{container, u"container"_s},
                 {signContainer, u"signContainer"_s},
                 {closeButton, u"closeButton"_s},
                 {signImage, u"signImage"_s},
                 {signLabel, u"signLabel"_s},
                 {favoriteImage, u"favoriteImage"_s}});
}

void SignDetailsViewController::viewDidLoad() {
    // The backdrop darkens a moment after the popup has come up.
    QTimer::singleShot(dimDelayMs, this, [this] { setLook(container, Look::Dimmed); });
    showSign();
    connect(closeButton, &QPushButton::clicked, this, &SignDetailsViewController::clickOnClose);
    signLabel->setContentMode(VerticalAlignedLabel::ContentMode::center);

    auto* backdropTap = new TapGestureRecognizer(container);
    backdropTap->addTarget(this, [this](GestureRecognizer*) { clickOnClose(); });
    // Taps on the card's empty parts are taken here, so they do not close the popup.
    auto* cardTap = new TapGestureRecognizer(signContainer);
    cardTap->addTarget(this, [](GestureRecognizer*) {});
}

void SignDetailsViewController::showSign() {
    if (!setup.selectedSign)
        return;
    signLabel->setText(setup.selectedSign->sign.details);
    setNamedImage(signImage, setup.selectedSign->sign.image);
    updateFavoriteIcon();
    auto* heartTap = new TapGestureRecognizer(favoriteImage);
    favoriteImage->setUserInteractionEnabled(true);
    heartTap->addTarget(this, [this](GestureRecognizer*) { clickOnFav(); });
}

void SignDetailsViewController::updateFavoriteIcon() {
    const QPixmap heart = NamedImage::get(QStringLiteral("practice_fav"), {heartSize, heartSize},
                                          devicePixelRatioF());
    const bool favorited = setup.selectedSign && setup.selectedSign->state.favorited;
    favoriteImage->setImage(
        (favorited ? tinted(heart, appColor(AppColor::AppDanger)) : heart).toImage());
    favoriteImage->setProperty("favorited", favorited);
}

void SignDetailsViewController::clickOnFav() {
    if (!setup.selectedSign)
        return;
    // The heart flips at once; toggleFavorite stores the mark and flips it back when it cannot.
    setup.selectedSign->state.favorited = !setup.selectedSign->state.favorited;
    updateFavoriteIcon();
    toggleFavorite(setup.selectedSign->sign);
}

void SignDetailsViewController::toggleFavorite(const TrafficSign& sign) {
    const std::optional<bool> stored =
        toggleSignFavorite(sign.id, ConsoleText::signDetailsIssueWithDb);
    if (!stored) {
        // Nothing was stored: the heart shows the mark as it was, here and on the grid's tile
        // (which shares the sign's wrapper), before the grid reads the marks again.
        setup.selectedSign->state.favorited = !setup.selectedSign->state.favorited;
        updateFavoriteIcon();
        tellProgressNotSaved(this, ProgressWrite::Asked);
        notifyDelegate();
        return;
    }
    // The toggle flips what the file holds, which is not always what the heart showed (another
    // file put in place meanwhile): the heart, and the tile sharing the wrapper, show the file's
    // answer.
    setup.selectedSign->state.favorited = *stored;
    updateFavoriteIcon();
    // The report outlives the popup: closing it before does not cancel it.
    QTimer::singleShot(notifyDelayMs, QCoreApplication::instance(), [listener = delegate] {
        if (listener)
            listener->favoriteStateChanged();
    });
}

void SignDetailsViewController::notifyDelegate() const {
    if (delegate)
        delegate->favoriteStateChanged();
}

void SignDetailsViewController::clickOnClose() {
    dismiss(true);
}

void presentSignDetails(ViewController* below, SignDetailsProtocol* delegate,
                        const TrafficSignWrapperPtr& sign, QWidget* grid) {
    ViewController* details = ScreenRegistry::shared().instantiate(
        ScreenKeys::signDetails, SignDetailsSetup{sign, delegate});
    if (details && grid)
        QObject::connect(details, &QObject::destroyed, grid, qOverload<>(&QWidget::update));
    below->present(details, true);
}
