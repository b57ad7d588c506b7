#pragma once

#include "shell/MainMenuViewModel.h"

#include <QWidget>
#include <optional>

class ImageView;
class QLabel;
class RippleButton;

// One row of the main menu: a card (inset `cardInset` in its row) with the entry's icon, title and
// hint that ripples when pressed. The card is made when the row is first configured, unless the
// row holds it: a row below the fold at start keeps its height, empty, and makes its card when
// released, once the first frame is up.
// Widgets by object name: "titleLabel", "subTitleLabel", "iconView", "container", "rippleButton".
class MenuItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 126;

    // The entry shown; none until configured.
    const std::optional<Section>& section() const { return shown; }

    void configure(const Section& entry);
    // Holds the card back (a row whose card is made already keeps it); releasing it makes the
    // card, shown at once in a row on the screen.
    void holdCard();
    void releaseCard();
    bool isCardHeld() const { return held; }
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
    void makeCard();
    // Shows the entry on the card.
    void showEntry();

    QLabel* titleLabel = nullptr;
    QLabel* subTitleLabel = nullptr;
    ImageView* iconView = nullptr;
    QWidget* container = nullptr;
    RippleButton* rippleButton = nullptr;
    std::optional<Section> shown;
    bool held = false;
};
