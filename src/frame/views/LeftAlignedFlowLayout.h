#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QRect>

// Lays its items out in rows like a flow layout, each row packed from the left edge instead of
// spread across the width.
class LeftAlignedFlowLayout final : public QLayout {
    Q_OBJECT
public:
    explicit LeftAlignedFlowLayout(QWidget* parent = nullptr);
    ~LeftAlignedFlowLayout() override;

    // Space kept free around the rows (none by default).
    void setSectionInset(const QMargins& inset);
    // Least space between two items of a row and between two rows (10 each by default).
    void setMinimumInteritemSpacing(int spacing);
    void setMinimumLineSpacing(int spacing);
    // Every item's size when valid; otherwise each item's own size hint.
    void setItemSize(const QSize& size);

    // Moves frames in place: the first to the left inset; each later one, when it lies at the
    // same y as the one before, right after that one with the spacing between; otherwise back
    // to the left inset.
    static void alignLeft(QList<QRect>& frames, int leftInset, int spacing);
    // Where the items go within a width: rows filled while they fit, spread across the row and
    // centred in its height, as a plain flow layout places them.
    QList<QRect> flowFrames(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items.size()); }
    QLayoutItem* itemAt(int index) const override { return items.value(index); }
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    QSize sizeOf(const QLayoutItem* item) const;

    QMargins sectionInset;
    int minimumInteritemSpacing = 10;
    int minimumLineSpacing = 10;
    QSize itemSize;
    QList<QLayoutItem*> items;
};
