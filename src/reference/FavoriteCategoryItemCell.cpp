#include "reference/FavoriteCategoryItemCell.h"

#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/TapGestureRecognizer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int iconSize = 48;
constexpr int chevronSize = 20;
} // namespace

FavoriteCategoryItemCell::FavoriteCategoryItemCell(QWidget* parent) : QWidget(parent) {
    setFixedHeight(rowHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(cardInset);
    container = new QFrame(this);
    setRole(container, Role::Card);
    container->setCursor(Qt::PointingHandCursor);
    outer->addWidget(container);

    auto* line = new QHBoxLayout(container);
    line->setContentsMargins(14, 10, 14, 10);
    line->setSpacing(12);
    imageLabel = new ImageView(container);
    imageLabel->setFixedSize(iconSize, iconSize);
    textView = new QLabel(container);
    setRole(textView, Role::Headline);
    textView->setWordWrap(true); // a second line on a narrow window
    subTextLabel = new QLabel(container);
    setRole(subTextLabel, Role::Caption);
    subTextLabel->setWordWrap(true);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addStretch(1);
    texts->addWidget(textView);
    texts->addWidget(subTextLabel);
    texts->addStretch(1);
    auto* chevron = new ImageView(container);
    chevron->setFixedSize(chevronSize, chevronSize);
    setNamedImage(chevron, QStringLiteral("ic_chevron_right"));
    line->addWidget(imageLabel, 0, Qt::AlignVCenter);
    line->addLayout(texts, 1);
    line->addWidget(chevron, 0, Qt::AlignVCenter);

    auto* tap = new TapGestureRecognizer(container);
    tap->addTarget(this, [this](GestureRecognizer* g) { clickOnContainer(g); });
    nameOutlets({{container, u"container"_s},
                 {imageLabel, u"imageLabel"_s},
                 {textView, u"textView"_s},
                 {subTextLabel, u"subTextLabel"_s}});
}

void FavoriteCategoryItemCell::configure(const FavType& row) {
    shown = row;
    textView->setText(row.text);
    subTextLabel->setText(row.subText);
    setNamedImage(imageLabel, row.image);
}

void FavoriteCategoryItemCell::clickOnContainer(GestureRecognizer* /*recognizer*/) {
    if (shown)
        emit favoriteCategoryClicked(*shown);
}
