#include "shell/SettingsItemCell.h"

#include "frame/views/MeasuredLabel.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/TapGestureRecognizer.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int iconSize = 28;
constexpr int chevronSize = 20;
} // namespace

SettingsItemCell::SettingsItemCell(QWidget* parent)
    : QWidget(parent), container(new QWidget(this)), rowImage(new ImageView(container)),
      rowText(new MeasuredLabel(container)), rowSubText(new MeasuredLabel(container)),
      chevron(new ImageView(container)), sw(new QCheckBox(container)) {
    setFixedHeight(rowHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(cardInset);
    outer->addWidget(container);

    setRole(container, Role::Card);
    container->setAttribute(Qt::WA_StyledBackground);
    container->setCursor(Qt::PointingHandCursor);
    rowImage->setFixedSize(iconSize, iconSize);
    setRole(rowText, Role::Headline);
    setRole(rowSubText, Role::Subtitle);
    rowSubText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // On a narrow window the title and the value take a second line rather than pushing the
    // chevron and the switch past the card's edge.
    rowText->setWordWrap(true);
    rowSubText->setWordWrap(true);
    chevron->setFixedSize(chevronSize, chevronSize);
    setNamedImage(chevron, QStringLiteral("ic_chevron_right"));
    setRole(sw, Role::Switch);
    sw->setFocusPolicy(Qt::NoFocus);

    auto* line = new QHBoxLayout(container);
    line->setContentsMargins(14, 0, 12, 0);
    line->setSpacing(10);
    line->addWidget(rowImage);
    line->addWidget(rowText, 1);
    line->addWidget(rowSubText);
    line->addWidget(chevron);
    line->addWidget(sw);

    // The switch takes its own presses, so a turn of it never counts as a tap on the card.
    auto* tap = new TapGestureRecognizer(container);
    tap->addTarget(this, [this](GestureRecognizer*) { clickOnContainer(); });
    connect(sw, &QCheckBox::toggled, this, &SettingsItemCell::switchChangedWithSw);
    nameOutlets({{container, u"container"_s},
                 {rowImage, u"rowImage"_s},
                 {rowText, u"rowText"_s},
                 {rowSubText, u"rowSubText"_s},
                 {chevron, u"chevron"_s},
                 {sw, u"sw"_s}});
}

void SettingsItemCell::configure(const SettingRow& row) {
    shown = row;
    rowText->setText(row.text);
    setNamedImage(rowImage, row.icon);
    rowSubText->setText(row.subText);
    switch (row.type) {
    case SettingRow::Value:
        chevron->show();
        rowSubText->show();
        sw->hide();
        break;
    case SettingRow::Navigation:
        chevron->show();
        rowSubText->hide();
        sw->hide();
        break;
    case SettingRow::Switch:
        chevron->hide();
        rowSubText->hide();
        sw->show();
        break;
    default:
        break;
    }
    const QSignalBlocker quiet(sw); // showing a row reports no turn
    sw->setChecked(row.on);
}

void SettingsItemCell::switchChangedWithSw(bool on) {
    if (!shown)
        return;
    shown->on = on;
    emit switchChanged(*shown, on);
}

void SettingsItemCell::clickOnContainer() {
    if (shown)
        emit settingRowClicked(*shown);
}
