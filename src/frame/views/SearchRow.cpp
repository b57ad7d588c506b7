#include "frame/views/SearchRow.h"

#include "frame/views/Style.h"
#include "platform/NamedImage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

QListView* makeListView(QWidget* parent, bool uniformRows) {
    auto* list = new QListView(parent);
    list->setUniformItemSizes(uniformRows);
    // Rows of different heights are measured one by one: the first screenful at once, the rest
    // in small steps between events, so that a long list opens and filters quickly.
    if (!uniformRows)
        list->setLayoutMode(QListView::Batched);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    return list;
}
