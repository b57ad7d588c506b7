#pragma once

#include "frame/views/PaintedCard.h"
#include "reference/SignListModel.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyledItemDelegate>

class CardPress;

// How a sign tile is painted, filled once when the delegate is made.
struct GridSignStyle {
    int tileHeight = 190;
    int lineSpacing = 12; // between rows of tiles
    int heartSize = 28;
    int padding = 8;
    int maxImageSide = 86;
    qreal cornerRadius = 14;
    QFont font;
    QFont smallFont; // for a name too long for the tile in the regular size
    CardColors colors;
    QColor favorite;

    static GridSignStyle standard();
};

// One tile of a sign grid, painted: a card with the sign's picture, its name below and a heart
// in the corner, red while the sign is a favourite. A tap on the heart flips the favourite mark
// of the row (through the model) and reports the sign (favoriteClicked); a tap elsewhere on the
// card reports the row (signClicked). Each tile stands centred at the top of its slot in the grid.
// It reads a row through the SignListModel roles only, so the rows may come through a proxy.
class GridSignCell final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridSignCell(QObject* parent = nullptr);

    // A tile on a screen of that width: a third of the whole points less 15 wide, 190 high.
    static QSize tileSize(int screenWidth);
    void setScreenWidth(int width);
    // The room each tile has in the grid; the tile stands centred at its top.
    void setSlotSize(QSize size) { slot = size; }
    QSize tileSize() const { return tile; }
    // The height of a slot: a tile and the space between rows.
    int slotHeight() const { return style.tileHeight + style.lineSpacing; }

    // Where the tile, its heart, its picture and its name stand in a slot.
    QRect tileRect(const QRect& slot) const;
    QRect heartRect(const QRect& slot) const;
    QRect imageRect(const QRect& slot) const;
    QRect labelRect(const QRect& slot) const;

    // A tap on the card of a row: reports its wrapper; nothing for an index without one.
    void clickOnContainer(const QModelIndex& index);
    // A tap on the heart of a row: flips the mark in `model` and reports the sign.
    void clickOnFav(QAbstractItemModel* model, const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void signClicked(const TrafficSignWrapperPtr& wrapper);
    void favoriteClicked(const TrafficSign& sign);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    enum class Part { None, Container, Heart };
    Part partAt(const QRect& slot, QPoint point) const;
    const QPixmap& picture(const QString& name, int side, qreal devicePixelRatio,
                           bool favorite = false) const;

    GridSignStyle style;
    QSize tile;
    QSize slot;
    mutable QHash<QString, QPixmap> pictures;
    CardPress* press;
};
