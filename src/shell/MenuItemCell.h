#pragma once

#include "shell/MainMenuViewModel.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class ImageView;
class QLabel;
class RippleButton;

// Told when the learner taps a menu entry.
class MenuItemCellDelegate {
public:
    virtual ~MenuItemCellDelegate() = default;
    virtual void menuItemClicked(const Section& section) = 0;
};

// One row of the main menu: a card with the entry's icon, title and hint that ripples when
// pressed. The card is inset from the row by 8 at the top and bottom and 12 at the sides.
class MenuItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit MenuItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 126;

    QLabel* titleLabel;
    QLabel* subTitleLabel;
    ImageView* iconView;
    QWidget* container;
    RippleButton* rippleButton;
    std::optional<Section> section;

    // The delegate is held weakly: once it is destroyed, taps are ignored.
    template <class T> void setDelegate(T* screen) {
        delegateObject = screen;
        cellDelegate = screen;
    }

    void configure(const Section& entry);
    // The image of an entry's number; practice for numbers without an image of their own.
    static QString iconName(int icon);

    // Taps on the entry; all three forward it to the delegate.
    void onMenuItemClicked();
    void clickOnContainer();
    void didTapMenuItem();

private:
    QPointer<QObject> delegateObject;
    MenuItemCellDelegate* cellDelegate = nullptr;
};
