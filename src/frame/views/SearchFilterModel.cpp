#include "frame/views/SearchFilterModel.h"

SearchFilterModel::SearchFilterModel(QList<int> searchRoles, QObject* parent)
    : QSortFilterProxyModel(parent), roles(std::move(searchRoles)) {}

void SearchFilterModel::setSearchText(const QString& searchText) {
    if (searchText == text)
        return;
    text = searchText;
    // Rebuilt in one pass: filtering again row by row removes and inserts each run of rows on
    // its own, which grows with the square of the list's length.
    invalidate();
}

bool SearchFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (text.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    for (int role : roles) {
        if (index.data(role).toString().contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
