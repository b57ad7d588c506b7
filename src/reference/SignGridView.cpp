#include "reference/SignGridView.h"

#include "reference/GridSignCell.h"

#include <QScrollBar>
#include <QStyle>

SignGridView::SignGridView(QWidget* parent) : QListView(parent), tiles(new GridSignCell(this)) {
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(tiles);
    fitSlots();
}

void SignGridView::resizeEvent(QResizeEvent* event) {
    fitSlots();
    QListView::resizeEvent(event);
}

void SignGridView::fitSlots() {
    // The tile follows the window (the phone's screen), the slots the grid's own width. The list
    // keeps room for a scroll bar that does not float over the content, and wraps a row that
    // would reach its right edge exactly.
    tiles->setScreenWidth(window()->width());
    const QStyle* look = style();
    const QScrollBar* bar = verticalScrollBar();
    const int reserved = look->pixelMetric(QStyle::PM_ScrollView_ScrollBarOverlap, nullptr, bar)
                             ? 0
                             : look->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
    const QSize slot((viewport()->width() - reserved - 1) / 3, tiles->slotHeight());
    tiles->setSlotSize(slot);
    setGridSize(slot);
}
