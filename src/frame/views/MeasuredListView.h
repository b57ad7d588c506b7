#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QListView>

// What a list of rows of different heights asks of its delegate. Measuring a row lays its texts
// out, too slow to do for thousands of rows at once: the delegate's sizeHint gives the height it
// has measured for the row at the list's width, or, until then, a height that needs no layout
// (the row's least height).
class RowHeights {
public:
    virtual ~RowHeights() = default;
    // Whether the row's height at `width` has been measured.
    virtual bool isMeasured(int width, const QModelIndex& index) const = 0;
    // The row's height at `width`: the one measured for it; for a row not measured yet, its least
    // height, or, with `measure`, the one it is measured to have now (and kept from then on).
    virtual int heightAt(int width, const QModelIndex& index, bool measure) const = 0;
};

// A list of rows whose heights follow their texts, from a delegate that is a RowHeights. The
// rows the list shows are measured before they are drawn, the others a few milliseconds at a time
// in later turns of the event loop, so that opening or searching a long list shows its first rows
// at once and never holds a frame. When measured rows change height the rows are laid out again,
// the row at the top of the list staying where it stands; so they are when the list's width
// changes. With any other delegate every row is laid out at its sizeHint at once.
class MeasuredListView final : public QListView {
    Q_OBJECT
public:
    explicit MeasuredListView(QWidget* parent = nullptr);

    // Whether every row is laid out at its measured height.
    bool allRowsMeasured() const;

    void doItemsLayout() override;
    // The row scrolled to and the rows below it on the list are measured first.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void timerEvent(QTimerEvent* event) override;

private:
    RowHeights* rowHeights() const;
    int rowCount() const;
    // Measures the rows from `first` down to the list's height below its top.
    void measureShown(const RowHeights& rows, int first);
    // Lays the rows out again, the row at the top where it stands.
    void relayoutKeepingTop();
    void layOut();
    // After a scroll or a layout: the rows on the list have their measured heights.
    void fitShownRows();
    void queueFit();
    // One turn's share of measuring the rows not yet measured.
    void measureSome();

    QBasicTimer measuring;
    QElapsedTimer sinceRelayout;
    int cursor = 0;     // rows above it have been looked at since the last full layout
    bool stale = false; // measured rows differ from their places in the layout
    bool fitQueued = false;
    bool keepTopOnLayout = false; // the next layout is for a new width
};
