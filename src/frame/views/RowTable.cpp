#include "frame/views/RowTable.h"

#include "frame/views/ScreenLayout.h"

#include <QVBoxLayout>

RowTable::RowTable(const QMargins& margins, QWidget* parent)
    : QScrollArea(parent), content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QVBoxLayout* column = screenColumn(content, margins);
    column->addStretch();
    setWidget(content);
}

void RowTable::setRows(const QList<QWidget*>& rows) {
    qDeleteAll(shown);
    shown = rows;
    auto* column = static_cast<QVBoxLayout*>(content->layout());
    // Top-aligned, a row keeps the height it asks for (for its width) even when the screen has
    // room to spare: the closing stretch takes that, not a row with a stretching part inside.
    for (QWidget* row : rows)
        column->insertWidget(column->count() - 1, row, 0, Qt::AlignTop);
}
