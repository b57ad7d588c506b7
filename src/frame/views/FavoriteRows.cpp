#include "frame/views/FavoriteRows.h"

bool setFavoriteMark(QAbstractItemModel& model, const QModelIndex& index, const QVariant& value,
                     int role, int favoriteRole, const std::function<bool&(int row)>& markOf) {
    using Check = QAbstractItemModel::CheckIndexOption;
    if (role != favoriteRole ||
        !model.checkIndex(index, Check::IndexIsValid | Check::ParentIsInvalid))
        return false;
    markOf(index.row()) = value.toBool();
    emit model.dataChanged(index, index, {favoriteRole});
    return true;
}

void showStoredFavorite(QAbstractItemModel& model, int favoriteRole,
                        const std::function<bool(const QModelIndex&)>& isRow,
                        std::optional<bool> stored) {
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        if (isRow(index)) {
            model.setData(index, stored ? *stored : !index.data(favoriteRole).toBool(),
                          favoriteRole);
            return;
        }
    }
}
