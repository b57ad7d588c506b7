#include "reference/SignCategoryItemCell.h"

#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/TapGestureRecognizer.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
constexpr int iconSize = 72;
}

SignCategoryItemCell::SignCategoryItemCell(QWidget* parent) : QWidget(parent) {
    setFixedHeight(rowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(cardInset);

    container = new QWidget(this);
    setRole(container, Role::Card);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setCursor(Qt::PointingHandCursor);
    row->addWidget(container);

    auto* card = new QHBoxLayout(container);
    // Little room above and below: a long title takes three lines on a narrow window.
    card->setContentsMargins(16, 4, 16, 4);
    card->setSpacing(16);
    icon = new ImageView(container);
    icon->setFixedSize(iconSize, iconSize);
    label = new QLabel(container);
    setRole(label, Role::Title);
    label->setWordWrap(true);
    card->addWidget(icon);
    card->addWidget(label, 1);

    auto* tap = new TapGestureRecognizer(container);
    tap->addTarget(this, [this](GestureRecognizer*) { clickOnContainer(); });
    nameOutlets({{container, u"container"_s}, {icon, u"icon"_s}, {label, u"label"_s}});
}

void SignCategoryItemCell::configure(const SignCategory& shown) {
    shownCategory = shown;
    label->setText(shown.title);
    setNamedImage(icon, shown.image);
}

void SignCategoryItemCell::clickOnContainer() {
    if (shownCategory)
        emit signCategoryClicked(shownCategory->key);
}
