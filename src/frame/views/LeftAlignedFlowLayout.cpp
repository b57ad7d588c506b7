#include "frame/views/LeftAlignedFlowLayout.h"

#include <QWidget>

LeftAlignedFlowLayout::LeftAlignedFlowLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

LeftAlignedFlowLayout::~LeftAlignedFlowLayout() {
    qDeleteAll(items);
}

// Each setting lays the items out again.
void LeftAlignedFlowLayout::setSectionInset(const QMargins& inset) {
    sectionInset = inset;
    invalidate();
}

void LeftAlignedFlowLayout::setMinimumInteritemSpacing(int spacing) {
    minimumInteritemSpacing = spacing;
    invalidate();
}

void LeftAlignedFlowLayout::setMinimumLineSpacing(int spacing) {
    minimumLineSpacing = spacing;
    invalidate();
}

void LeftAlignedFlowLayout::setItemSize(const QSize& size) {
    itemSize = size;
    invalidate();
}

void LeftAlignedFlowLayout::alignLeft(QList<QRect>& frames, int leftInset, int spacing) {
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (i > 0 && frames[i].y() == frames[i - 1].y())
            frames[i].moveLeft(frames[i - 1].x() + frames[i - 1].width() + spacing);
        else
            frames[i].moveLeft(leftInset);
    }
}

QSize LeftAlignedFlowLayout::sizeOf(const QLayoutItem* item) const {
    return itemSize.isValid() ? itemSize : item->sizeHint();
}

QList<QRect> LeftAlignedFlowLayout::flowFrames(int width) const {
    QList<QRect> frames;
    const int available = width - sectionInset.left() - sectionInset.right();
    int top = sectionInset.top();
    qsizetype rowStart = 0;
    while (rowStart < items.size()) {
        // Fill a row while the items fit (at least one per row).
        qsizetype rowEnd = rowStart;
        int used = 0;
        int rowHeight = 0;
        while (rowEnd < items.size()) {
            const QSize size = sizeOf(items[rowEnd]);
            const int needed =
                used + (rowEnd > rowStart ? minimumInteritemSpacing : 0) + size.width();
            if (rowEnd > rowStart && needed > available)
                break;
            used = needed;
            rowHeight = qMax(rowHeight, size.height());
            ++rowEnd;
        }
        const qsizetype n = rowEnd - rowStart;
        const int gap = n > 1 ? minimumInteritemSpacing + (available - used) / int(n - 1) : 0;
        int x = sectionInset.left();
        for (qsizetype i = rowStart; i < rowEnd; ++i) {
            const QSize size = sizeOf(items[i]);
            frames.append(QRect(QPoint(x, top + (rowHeight - size.height()) / 2), size));
            x += size.width() + gap;
        }
        top += rowHeight + minimumLineSpacing;
        rowStart = rowEnd;
    }
    return frames;
}

void LeftAlignedFlowLayout::addItem(QLayoutItem* item) {
    items.append(item);
    invalidate();
}

QLayoutItem* LeftAlignedFlowLayout::takeAt(int index) {
    if (index < 0 || index >= items.size())
        return nullptr;
    QLayoutItem* item = items.takeAt(index);
    invalidate();
    return item;
}

int LeftAlignedFlowLayout::heightForWidth(int width) const {
    const QList<QRect> frames = flowFrames(width);
    int bottom = 0;
    for (const QRect& frame : frames)
        bottom = qMax(bottom, frame.y() + frame.height());
    return frames.isEmpty() ? sectionInset.top() + sectionInset.bottom()
                            : bottom + sectionInset.bottom();
}

QSize LeftAlignedFlowLayout::minimumSize() const {
    QSize widest;
    for (const QLayoutItem* item : items)
        widest = widest.expandedTo(sizeOf(item));
    return widest + QSize(sectionInset.left() + sectionInset.right(),
                          sectionInset.top() + sectionInset.bottom());
}

QSize LeftAlignedFlowLayout::sizeHint() const {
    return minimumSize();
}

void LeftAlignedFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    QList<QRect> frames = flowFrames(rect.width());
    alignLeft(frames, sectionInset.left(), minimumInteritemSpacing);
    for (qsizetype i = 0; i < frames.size(); ++i)
        items[i]->setGeometry(frames[i].translated(rect.topLeft()));
}
