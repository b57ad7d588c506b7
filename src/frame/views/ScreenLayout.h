#pragma once

// The frame every screen is built in: its background column, its header row (a back control, a
// centred title, an optional trailing control), its bottom bar, and named pictures on image views.

#include <QMargins>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class ImageView;
class QObject;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// Gives `widget` the screen background and a column layout with the given margins and spacing.
QVBoxLayout* screenColumn(QWidget* widget, const QMargins& margins = {}, int spacing = 0);

// What a header holds besides its title.
struct HeaderParts {
    // The picture of the image back control.
    QString backImage = QStringLiteral("ic_back");
    // A control that stands in place of the image back control (the practice page's button).
    QWidget* leading = nullptr;
    // A control at the right end. Without one, a space as wide as the back control balances the
    // row and the title fills the middle; with one, the title keeps its own width, centred
    // between the two controls.
    QWidget* trailing = nullptr;
};

// A header row (role Header, 56 high): the back control on the left, the centred title, and the
// trailing control or the balancing space on the right.
struct ScreenHeader {
    QWidget* bar = nullptr;
    QHBoxLayout* row = nullptr;
    ImageView* back = nullptr; // null when a leading control was given
    QLabel* title = nullptr;
};
ScreenHeader makeScreenHeader(QWidget* parent, const QString& title, const HeaderParts& parts = {});

// A screen's content between its fixed bars: a column over the screen's own background (or
// gradient) that fills the room it is given and, in a window too short for it, scrolls (by wheel,
// and by drag through platform/ScrollViewPan), so that its last line can always be brought into
// view. Never sideways: its content takes the scroll area's width. Add `scroll` to the screen's
// layout; fill `column`.
struct ScrollingColumn {
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* column = nullptr;
};
ScrollingColumn makeScrollingColumn(QWidget* parent, const QMargins& margins = {}, int spacing = 0);

// The bar under a screen's content (role BottomBar: white, a hairline on top); the caller fills
// its row.
struct BottomBar {
    QWidget* bar = nullptr;
    QHBoxLayout* row = nullptr;
};
BottomBar makeBottomBar(QWidget* parent, const QMargins& margins = {16, 8, 16, 8},
                        int spacing = -1);
// Keeps the bar's buttons side by side in equal shares while every text fits in its share, and
// stands them in a column, full width, on a window too narrow for that (long Spanish labels at
// 320 points). The buttons must already be in the bar's row, each with the same stretch.
void stackButtonsWhenNarrow(const BottomBar& bottom, const QList<QPushButton*>& buttons);

// Shows the named image, or clears the view when the resources lack it. The name is kept in the
// view's "imageName" property ("" when cleared).
void setNamedImage(ImageView* view, const QString& name);

// Keeps a button or label at least as wide as the widest of `texts` it will show, so that a bar
// does not shift sideways when its text changes (a counter that grows, Next that becomes Finish).
// Returns that width.
int reserveWidthFor(QPushButton* button, const QStringList& texts);
int reserveWidthFor(QLabel* label, const QStringList& texts);

// Gives each outlet its member name as object name: tests and the stylesheet reach it by name.
void nameOutlets(std::initializer_list<std::pair<QObject*, QString>> outlets);
