#pragma once

#include "frame/views/PaintedCard.h"
#include "store/ContentRecords.h"

#include <QFont>
#include <QPixmap>
#include <QStyledItemDelegate>

class CardPress;

// How a state row is painted, filled once when the delegate is made.
struct StateCellStyle {
    int sideMargin = 16; // the card's inset from the row, left and right
    int gap = 4;         // ... top and bottom
    int padding = 16;    // the text's and the chevron's inset in the card
    int chevronSize = 20;
    qreal cornerRadius = 14;
    QFont font;
    CardColors colors;
    QPixmap chevron; // at the device pixel ratio of the last paint

    static StateCellStyle standard();
};

// One row of the state list, painted: a white rounded card (the container) with the state's name
// and a chevron. A tap on the card reports the state (stateClicked); a tap beside it does nothing.
// It reads a row through the StateListModel roles only, so the rows may come through a proxy.
class StateSelectionCell final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StateSelectionCell(QObject* parent = nullptr);

    static constexpr int rowHeight = 65;

    // The tappable card of a row drawn in `row`.
    QRect containerRect(const QRect& row) const;
    // A tap on the container of the row at `index`: reports its state; nothing for an index
    // without one.
    void clickOnContainer(const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void stateClicked(const State& state);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    const QPixmap& chevron(qreal devicePixelRatio) const;

    static constexpr int onContainer = 1; // the row's tappable part, for the press

    mutable StateCellStyle style;
    CardPress* press;
};
