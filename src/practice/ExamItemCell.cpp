#include "practice/ExamItemCell.h"

#include "frame/views/MeasuredLabel.h"
#include "frame/views/RowTable.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/TapGestureRecognizer.h"
#include "practice/ScreenParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int iconSize = 48;
constexpr int chevronSize = 20;
} // namespace

ExamSmallItemCell::ExamSmallItemCell(QWidget* parent)
    : ExamSmallItemCell(parent, rowHeight, false) {}

ExamSmallItemCell::ExamSmallItemCell(QWidget* parent, int height, bool large) : QWidget(parent) {
    // A card grows where its texts need more lines (long Spanish titles at 320 points).
    setMinimumHeight(height);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(cardInset);
    container = new QFrame(this);
    setRole(container, Role::Card);
    container->setCursor(Qt::PointingHandCursor);
    outer->addWidget(container);

    auto* row = new QHBoxLayout(container);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(14);
    iconView = new ImageView(container);
    iconView->setFixedSize(iconSize, iconSize);
    texts = new QVBoxLayout;
    texts->setSpacing(4);
    titleLabel = new MeasuredLabel(container);
    setRole(titleLabel, Role::Headline);
    titleLabel->setWordWrap(true);
    subTitleLabel = new MeasuredLabel(container);
    setRole(subTitleLabel, Role::Caption);
    subTitleLabel->setWordWrap(true);
    texts->addStretch();
    texts->addWidget(titleLabel);
    texts->addWidget(subTitleLabel);
    texts->addStretch();
    row->addWidget(iconView, 0, large ? Qt::AlignTop : Qt::AlignVCenter);
    row->addLayout(texts, 1);
    if (!large) {
        auto* chevron = new ImageView(container);
        chevron->setFixedSize(chevronSize, chevronSize);
        setNamedImage(chevron, QStringLiteral("ic_chevron_right"));
        row->addWidget(chevron);
    }
    // One recogniser for the card's life; a row shown again reports its new row.
    auto* tap = new TapGestureRecognizer(container);
    tap->addTarget(this, [this](GestureRecognizer* g) { clickOnContainer(g); });
    nameOutlets({{titleLabel, u"titleLabel"_s},
                 {subTitleLabel, u"subTitleLabel"_s},
                 {iconView, u"iconView"_s},
                 {container, u"container"_s}});
}

void ExamSmallItemCell::configure(const ExamType& type) {
    shown = type;
    titleLabel->setText(type.text);
    subTitleLabel->setText(type.subText);
    setNamedImage(iconView, type.image);
}

void ExamSmallItemCell::clickOnContainer(GestureRecognizer* /*recognizer*/) {
    didTapMenuItem();
}

void ExamSmallItemCell::didTapMenuItem() {
    if (shown)
        emit examTypeClicked(*shown);
}

ExamItemCell::ExamItemCell(QWidget* parent) : ExamSmallItemCell(parent, rowHeight, true) {
    setLook(cardContainer(), Look::CardAccent);
    auto* btn = new QPushButton(L("Start now").toUpper(), cardContainer());
    setRole(btn, Role::Primary);
    btn->setFocusPolicy(Qt::NoFocus);
    textColumn()->insertWidget(textColumn()->count() - 1, btn);
    // The call to action opens the exam as the rest of the card does.
    connect(btn, &QPushButton::clicked, this, [this] { didTapMenuItem(); });
    nameOutlets({{btn, u"btn"_s}});
}
