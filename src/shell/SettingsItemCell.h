#pragma once

#include "shell/SettingRow.h"

#include <QWidget>

#include <optional>

class ImageView;
class QCheckBox;
class QLabel;

// One row of the settings screen: a card with the row's icon and title and, by the row's kind,
// its value and a chevron (value rows), a chevron only (navigation rows) or a switch (the sound
// and vibration rows, which show and write their setting). A tap on the card, beside the switch,
// reports the row. The card is inset from the row by 8 at the top and bottom and 12 at the sides.
// Widgets by object name: "container", "rowImage", "rowText", "rowSubText", "chevron", "sw".
class SettingsItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 70;

    void configure(const SettingRow& row);
    const std::optional<SettingRow>& row() const { return shown; }

    // The switch was turned: writes its setting (sound for row 4, vibration for row 5).
    void switchChangedWithSw(bool on);
    // The card was tapped: reports the row, once the cell shows one.
    void clickOnContainer();

signals:
    void settingRowClicked(const SettingRow& row);

private:
    QWidget* container;
    ImageView* rowImage;
    QLabel* rowText;
    QLabel* rowSubText;
    ImageView* chevron;
    QCheckBox* sw;
    std::optional<SettingRow> shown;
};
