#include "shell/MenuItemCell.h"

#include "frame/views/AppColors.h"
#include "frame/views/PaintedLabel.h"
#include "frame/views/RippleButton.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/NamedImage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The hint under an entry's title: it takes the width its row leaves it and wraps there, so it
// asks for no width of its own and lays its text out only for the widths it is given, where a
// label would also lay it out at widths it never gets, to find its preferred and least sizes.
class HintLabel final : public PaintedLabel {
public:
    using PaintedLabel::PaintedLabel;

    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

constexpr int iconSize = 48;
constexpr int chevronSize = 20;
constexpr float cornerRadius = 16;
} // namespace

MenuItemCell::MenuItemCell(QWidget* parent)
    : QWidget(parent), titleLabel(new PaintedLabel), subTitleLabel(new HintLabel),
      iconView(new ImageView), container(new QWidget(this)),
      rippleButton(new RippleButton(container)) {
    setFixedHeight(rowHeight);
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(cardInset);
    row->addWidget(container);

    setRole(rippleButton, Role::Card);
    rippleButton->setButtonCornerRadius(cornerRadius);
    rippleButton->setCursor(Qt::PointingHandCursor);
    rippleButton->setFocusPolicy(Qt::NoFocus);

    // The content lies over the button and lets every touch through to it.
    auto* content = new QWidget(container);
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* line = new QHBoxLayout(content);
    line->setContentsMargins(14, 10, 14, 10);
    line->setSpacing(12);
    iconView->setFixedSize(iconSize, iconSize);
    setRole(titleLabel, Role::Headline);
    setRole(subTitleLabel, Role::Caption);
    // On a narrow window (Spanish at 320 points) a title takes a second line.
    titleLabel->setWordWrap(true);
    subTitleLabel->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch(1);
    texts->addWidget(titleLabel);
    texts->addWidget(subTitleLabel);
    texts->addStretch(1);
    auto* chevron = new ImageView;
    chevron->setFixedSize(chevronSize, chevronSize);
    chevron->setImage(NamedImage::get(QStringLiteral("ic_chevron_right"),
                                      {chevronSize, chevronSize}, devicePixelRatioF())
                          .toImage());
    line->addWidget(iconView, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
    line->addWidget(chevron, 0, Qt::AlignVCenter);

    // The first layer added is the current one, on top; the button goes under it.
    auto* layers = new QStackedLayout(container);
    layers->setStackingMode(QStackedLayout::StackAll);
    layers->addWidget(content);
    layers->addWidget(rippleButton);

    connect(rippleButton, &RippleButton::clicked, this, &MenuItemCell::onMenuItemClicked);
    nameOutlets({{titleLabel, u"titleLabel"_s},
                 {subTitleLabel, u"subTitleLabel"_s},
                 {iconView, u"iconView"_s},
                 {container, u"container"_s},
                 {rippleButton, u"rippleButton"_s}});
}

void MenuItemCell::configure(const Section& entry) {
    shown = entry;
    rippleButton->setRippleColor(requiredColor(AppColor::MainMenuRipple));
    rippleButton->setRippleBackgroundColor(requiredColor(AppColor::MainMenuCellBg));
    titleLabel->setText(entry.title);
    subTitleLabel->setText(entry.subTitle);
    // A missing image leaves the icon empty.
    iconView->setImage(NamedImage::get(MainMenuViewModel::iconImage(entry.icon),
                                       {iconSize, iconSize}, devicePixelRatioF())
                           .toImage());
}

void MenuItemCell::onMenuItemClicked() {
    didTapMenuItem();
}

void MenuItemCell::clickOnContainer() {
    didTapMenuItem();
}

void MenuItemCell::didTapMenuItem() {
    if (shown)
        emit menuItemClicked(*shown);
}
