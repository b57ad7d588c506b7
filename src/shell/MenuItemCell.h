#pragma once

#include "shell/MainMenuViewModel.h"

#include <QWidget>
#include <optional>

class ImageView;
class QLabel;
class RippleButton;

// One row of the main menu: a card (inset `cardInset` in its row) with the entry's icon, title and
// hint that ripples when pressed.
// Widgets by object name: "titleLabel", "subTitleLabel", "iconView", "container", "rippleButton".
class MenuItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 126;

    // The entry shown; none until configured.
    const std::optional<Section>& section() const { return shown; }

    void configure(const Section& entry);
    // The row keeps its fixed height at any width: the layouts around it need not ask, which
    // would lay the wrapped hint out again at every width they try.
    bool hasHeightForWidth() const override { return false; }

    // Taps on the entry; all three report it once the cell shows an entry.
    void onMenuItemClicked();
    void clickOnContainer();
    void didTapMenuItem();

signals:
    void menuItemClicked(const Section& section);

private:
    QLabel* titleLabel;
    QLabel* subTitleLabel;
    ImageView* iconView;
    QWidget* container;
    RippleButton* rippleButton;
    std::optional<Section> shown;
};
