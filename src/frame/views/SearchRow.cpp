#include "frame/views/SearchRow.h"

#include "frame/views/MeasuredListView.h"
#include "frame/views/SearchFilterModel.h"

QListView* makeListView(QWidget* parent, bool uniformRows) {
    // Rows of different heights are measured as they come onto the list, the others a little at
    // a time between events, so that a long list opens and filters quickly.
    QListView* list = uniformRows ? new QListView(parent) : new MeasuredListView(parent);
    list->setUniformItemSizes(uniformRows);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    return list;
}

void showSearchesFromTheTop(QAbstractItemView* list, const SearchFilterModel* search) {
    QObject::connect(search, &SearchFilterModel::searchTextChanged, list,
                     &QAbstractItemView::scrollToTop);
}
