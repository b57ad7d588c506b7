#pragma once

#include "shell/SettingRow.h"

#include <QWidget>

#include <optional>

class ImageView;
class QCheckBox;
class QLabel;

// One row of the settings screen: a card (inset `cardInset` in its row) with the row's icon and
// title and, by the row's kind, its value and a chevron (value rows), a chevron only (navigation
// rows) or a switch showing the row's setting (switch rows). It shows what the row says and reports
// taps and turns; what they do, and which setting a switch stands for, is the screen's business.
// Widgets by object name: "container", "rowImage", "rowText", "rowSubText", "chevron", "sw".
class SettingsItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit SettingsItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 70;

    void configure(const SettingRow& row);
    const std::optional<SettingRow>& row() const { return shown; }

    // The switch was turned: reports the row and the switch's state, once the cell shows a row.
    void switchChangedWithSw(bool on);
    // The card was tapped: reports the row, once the cell shows one.
    void clickOnContainer();

signals:
    void settingRowClicked(const SettingRow& row);
    void switchChanged(const SettingRow& row, bool on);

private:
    QWidget* container;
    ImageView* rowImage;
    QLabel* rowText;
    QLabel* rowSubText;
    ImageView* chevron;
    QCheckBox* sw;
    std::optional<SettingRow> shown;
};
