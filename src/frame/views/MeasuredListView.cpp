#include "frame/views/MeasuredListView.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QTimerEvent>

namespace {
// Measuring in one turn of the event loop: a small part of a frame.
constexpr qint64 sliceNs = 4'000'000;
// Rows measured below the list's view are laid out again at most this often; rows in it at once.
constexpr qint64 relayoutEveryMs = 250;
// The most rows measured to fill the list's height: a guard against rows of no height.
constexpr int mostShownRows = 64;
} // namespace

MeasuredListView::MeasuredListView(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(false);
    sinceRelayout.start();
}

RowHeights* MeasuredListView::rowHeights() const {
    return dynamic_cast<RowHeights*>(itemDelegate());
}

int MeasuredListView::rowCount() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

bool MeasuredListView::allRowsMeasured() const {
    const RowHeights* rows = rowHeights();
    if (!rows)
        return true;
    if (stale)
        return false;
    const int width = viewport()->width();
    for (int row = 0; row < rowCount(); ++row) {
        if (!rows->isMeasured(width, model()->index(row, 0, rootIndex())))
            return false;
    }
    return true;
}

void MeasuredListView::doItemsLayout() {
    // New rows, rows in a new order or a new width: every row is looked at again (those measured
    // before keep their heights in the delegate).
    cursor = 0;
    if (keepTopOnLayout) {
        keepTopOnLayout = false;
        relayoutKeepingTop();
    } else {
        layOut();
    }
}

void MeasuredListView::layOut() {
    if (const RowHeights* rows = rowHeights(); rows && rowCount() > 0) {
        const QModelIndex top = indexAt(QPoint(0, 0));
        measureShown(*rows, top.isValid() ? top.row() : 0);
    }
    stale = false;
    sinceRelayout.restart();
    QListView::doItemsLayout();
    if (rowHeights() && cursor < rowCount())
        measuring.start(0, this);
    // The layout may have moved other rows onto the list.
    queueFit();
}

void MeasuredListView::measureShown(const RowHeights& rows, int first) {
    const int width = viewport()->width();
    const int count = rowCount();
    int filled = 0;
    int firstHeight = 0;
    for (int row = first; row < count && row < first + mostShownRows; ++row) {
        const int height = rows.heightAt(width, model()->index(row, 0, rootIndex()), true);
        if (row == first)
            firstHeight = height;
        filled += height;
        // The first row may stand partly above the top.
        if (filled - firstHeight >= viewport()->height())
            break;
    }
}

void MeasuredListView::relayoutKeepingTop() {
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int before = top.isValid() ? visualRect(top).top() : 0;
    layOut();
    if (top.isValid())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + visualRect(top).top() -
                                      before);
}

void MeasuredListView::queueFit() {
    if (fitQueued || !rowHeights())
        return;
    fitQueued = true;
    // Posted above the low priority of the window's paint, so it comes before the next frame.
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitQueued = false;
            fitShownRows();
        },
        Qt::QueuedConnection);
}

void MeasuredListView::fitShownRows() {
    const RowHeights* rows = rowHeights();
    const int count = rowCount();
    const QModelIndex top = rows && count > 0 ? indexAt(QPoint(0, 0)) : QModelIndex();
    if (!top.isValid())
        return;
    const int width = viewport()->width();
    bool misplaced = false;
    for (int row = top.row(); row < count; ++row) {
        // A row's place comes from the last layout, its height from sizeHint now.
        const int rowTop = visualRect(model()->index(row, 0, rootIndex())).top();
        if (rowTop >= viewport()->height())
            break;
        const int height = rows->heightAt(width, model()->index(row, 0, rootIndex()), true);
        const int nextTop = row + 1 < count
                                ? visualRect(model()->index(row + 1, 0, rootIndex())).top()
                                : contentsSize().height() - verticalOffset();
        misplaced = misplaced || nextTop - rowTop != height;
    }
    if (misplaced)
        relayoutKeepingTop();
}

void MeasuredListView::measureSome() {
    const RowHeights* rows = rowHeights();
    const int count = rowCount();
    if (!rows) {
        measuring.stop();
        return;
    }
    const int width = viewport()->width();
    const QModelIndex bottom = indexAt(QPoint(0, viewport()->height() - 1));
    const int lastShown = bottom.isValid() ? bottom.row() : count - 1;
    bool shownChanged = false;
    QElapsedTimer clock;
    clock.start();
    while (cursor < count && clock.nsecsElapsed() < sliceNs) {
        const QModelIndex index = model()->index(cursor, 0, rootIndex());
        if (!rows->isMeasured(width, index)) {
            const int laidOut = rows->heightAt(width, index, false);
            if (rows->heightAt(width, index, true) != laidOut) {
                stale = true;
                shownChanged = shownChanged || cursor <= lastShown;
            }
        }
        ++cursor;
    }
    if (cursor >= count)
        measuring.stop();
    if (stale && (shownChanged || cursor >= count || sinceRelayout.elapsed() >= relayoutEveryMs))
        relayoutKeepingTop();
}

void MeasuredListView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (const RowHeights* rows = rowHeights(); rows && index.isValid()) {
        // The rows that may stand on the list with it: it may come to its top or its bottom.
        const int width = viewport()->width();
        int above = 0;
        for (int row = index.row() - 1;
             row >= 0 && row > index.row() - mostShownRows && above < viewport()->height(); --row) {
            const QModelIndex at = model()->index(row, 0, rootIndex());
            const int before = rows->heightAt(width, at, false);
            const int height = rows->heightAt(width, at, true);
            stale = stale || height != before;
            above += height;
        }
        for (int row = index.row(); row < rowCount() && row < index.row() + mostShownRows; ++row) {
            const QModelIndex at = model()->index(row, 0, rootIndex());
            if (rows->isMeasured(width, at))
                continue;
            const int before = rows->heightAt(width, at, false);
            const int height = rows->heightAt(width, at, true);
            stale = stale || height != before;
        }
        if (stale)
            layOut();
    }
    QListView::scrollTo(index, hint);
}

bool MeasuredListView::viewportEvent(QEvent* event) {
    // Rows as wide as the list are measured again at a new width (the list itself lays its rows
    // out again only for a new height), before the list is drawn next.
    if (event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            keepTopOnLayout = true;
            scheduleDelayedItemsLayout();
        }
    }
    return QListView::viewportEvent(event);
}

void MeasuredListView::paintEvent(QPaintEvent* event) {
    // New rows are laid out (those shown measured) before they are drawn, not after the frame.
    executeDelayedItemsLayout();
    QListView::paintEvent(event);
}

void MeasuredListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    if (dy != 0)
        queueFit();
}

void MeasuredListView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == measuring.timerId())
        measureSome();
    else
        QListView::timerEvent(event);
}
