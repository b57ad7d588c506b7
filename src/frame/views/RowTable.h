#pragma once

#include <QList>
#include <QMargins>
#include <QScrollArea>

// How far a card stands inside its row: 12 at the sides, 8 above and below. Every row that shows
// its item on a card keeps this inset, the widget rows of a RowTable and the painted rows of the
// long lists alike.
inline constexpr QMargins cardInset{12, 8, 12, 8};

// A scrolling column of widget rows on the screen's background, each row as high as it asks, the
// rows at the top and the room to spare below them; `margins` stand around the rows.
class RowTable final : public QScrollArea {
    Q_OBJECT
public:
    explicit RowTable(const QMargins& margins, QWidget* parent = nullptr);

    // Replaces the rows (the old ones are deleted).
    void setRows(const QList<QWidget*>& rows);
    QList<QWidget*> rows() const { return shown; }
    // The rows, each as a Row (all rows must be one).
    template <class Row> QList<Row*> rowsAs() const;

    // One row per item, each shown with `configure(item)`: the rows there are when there are as
    // many, else new Rows, each handed to `connectRow(row)` and configured before it joins the
    // table so that it is laid out once, filled. A new Row is made inside the table, so that it is
    // styled once, where it stands (a row moved into the table is styled again).
    template <class Row, class Item, class ConnectRow>
    void showItems(const QList<Item>& items, ConnectRow connectRow);

private:
    QWidget* content;
    QList<QWidget*> shown;
};

template <class Row> QList<Row*> RowTable::rowsAs() const {
    QList<Row*> rows;
    rows.reserve(shown.size());
    for (QWidget* row : shown)
        rows.append(static_cast<Row*>(row));
    return rows;
}

template <class Row, class Item, class ConnectRow>
void RowTable::showItems(const QList<Item>& items, ConnectRow connectRow) {
    if (shown.size() == items.size()) {
        for (qsizetype r = 0; r < items.size(); ++r)
            static_cast<Row*>(shown.at(r))->configure(items.at(r));
        return;
    }
    QList<QWidget*> made;
    made.reserve(items.size());
    for (const Item& item : items) {
        auto* row = new Row(content);
        connectRow(row);
        row->configure(item);
        made.append(row);
    }
    setRows(made);
}
