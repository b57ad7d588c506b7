#pragma once

#include <QListView>

class GridSignCell;

// A grid of sign tiles, three to a row: each row is split into three equal slots, each holding
// one tile (GridSignCell) sized by the window's width.
class SignGridView final : public QListView {
    Q_OBJECT
public:
    explicit SignGridView(QWidget* parent = nullptr);

    GridSignCell* cell() const { return tiles; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSlots();

    GridSignCell* tiles;
};
