#include "shell/MenuItemCell.h"

#include "frame/views/AppColors.h"
#include "frame/views/RippleButton.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "frame/views/WrappingLabel.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The card's two layers, each filling the card: the button, and over it the content. The card is
// as large as its content asks; the button, which only lies under it, asks for nothing of its
// own. Unlike a stacked layout, it shows no layer when a layer is added: a layer shown then would
// be styled and laid out before its texts are set and before the row joins its table, and again
// after.
class CardLayers final : public QLayout {
public:
    CardLayers(QWidget* card, QWidget* button, QWidget* content)
        : QLayout(card), layers{new QWidgetItem(button), new QWidgetItem(content)} {
        setContentsMargins(0, 0, 0, 0);
        for (QLayoutItem* layer : layers)
            addChildWidget(layer->widget());
    }
    ~CardLayers() override { qDeleteAll(layers); }

    void addItem(QLayoutItem* item) override { layers.append(item); }
    int count() const override { return int(layers.size()); }
    QLayoutItem* itemAt(int index) const override { return layers.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < layers.size() ? layers.takeAt(index) : nullptr;
    }

    QSize sizeHint() const override { return content() ? content()->sizeHint() : QSize(); }
    QSize minimumSize() const override { return content() ? content()->minimumSize() : QSize(); }
    bool hasHeightForWidth() const override { return content() && content()->hasHeightForWidth(); }
    int heightForWidth(int width) const override {
        if (!content())
            return -1;
        // As a stacked layout answers: the widget's own height for the width, its least height
        // at the least.
        const QWidget* widget = content()->widget();
        const int height =
            widget ? widget->heightForWidth(width) : content()->heightForWidth(width);
        return qMax(height, minimumSize().height());
    }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        for (QLayoutItem* layer : layers) {
            if (QWidget* widget = layer->widget())
                widget->setGeometry(rect);
            else
                layer->setGeometry(rect);
        }
    }

private:
    // The content, added last; a layer taken out leaves the other one.
    QLayoutItem* content() const { return layers.isEmpty() ? nullptr : layers.last(); }

    QList<QLayoutItem*> layers;
};

constexpr int iconSize = 48;
constexpr int chevronSize = 20;
constexpr float cornerRadius = 16;
} // namespace

MenuItemCell::MenuItemCell(QWidget* parent) : QWidget(parent) {
    setFixedHeight(rowHeight);
    auto* row = new QVBoxLayout(this);
    row->setContentsMargins(cardInset);
}

void MenuItemCell::makeCard() {
    container = new QWidget(this);
    rippleButton = new RippleButton(container);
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
    iconView = new ImageView;
    iconView->setFixedSize(iconSize, iconSize);
    // The title and the hint take the width the row leaves them and wrap there: on a narrow
    // window (Spanish at 320 points) a title takes a second line.
    titleLabel = new WrappingLabel;
    setRole(titleLabel, Role::Headline);
    subTitleLabel = new WrappingLabel;
    setRole(subTitleLabel, Role::Caption);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch(1);
    texts->addWidget(titleLabel);
    texts->addWidget(subTitleLabel);
    texts->addStretch(1);
    auto* chevron = new ImageView;
    chevron->setFixedSize(chevronSize, chevronSize);
    chevron->setNamedImage(QStringLiteral("ic_chevron_right"), {chevronSize, chevronSize});
    line->addWidget(iconView, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
    line->addWidget(chevron, 0, Qt::AlignVCenter);

    // The content, made after the button, lies over it.
    new CardLayers(container, rippleButton, content);
    layout()->addWidget(container);

    connect(rippleButton, &RippleButton::clicked, this, &MenuItemCell::onMenuItemClicked);
    nameOutlets({{titleLabel, u"titleLabel"_s},
                 {subTitleLabel, u"subTitleLabel"_s},
                 {iconView, u"iconView"_s},
                 {container, u"container"_s},
                 {rippleButton, u"rippleButton"_s}});
}

void MenuItemCell::showEntry() {
    rippleButton->setRippleColor(requiredColor(AppColor::MainMenuRipple));
    rippleButton->setRippleBackgroundColor(requiredColor(AppColor::MainMenuCellBg));
    titleLabel->setText(shown->title);
    subTitleLabel->setText(shown->subTitle);
    // Drawn when the row is first painted: the rows below the fold cost no drawing at start. A
    // missing image leaves the icon empty.
    iconView->setNamedImage(MainMenuViewModel::iconImage(shown->icon), {iconSize, iconSize});
}

void MenuItemCell::configure(const Section& entry) {
    shown = entry;
    if (held)
        return;
    if (!container)
        makeCard();
    showEntry();
}

void MenuItemCell::holdCard() {
    if (!container)
        held = true;
}

void MenuItemCell::releaseCard() {
    if (!held)
        return;
    held = false;
    if (!shown)
        return;
    makeCard();
    showEntry();
    if (isVisible()) {
        // Made inside a row on the screen: shown and laid out now, as the rows made with it were.
        container->show();
        layout()->activate();
    }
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
