#include "reference/SignListModel.h"

#include "frame/views/FavoriteRows.h"

void SignListModel::setSigns(const QList<TrafficSignWrapperPtr>& list) {
    beginResetModel();
    wrappers = list;
    endResetModel();
}

void SignListModel::refresh() {
    if (!wrappers.isEmpty())
        emit dataChanged(index(0), index(int(wrappers.size()) - 1), {FavoriteRole});
}

std::function<bool(const QModelIndex&)> SignListModel::isRowOf(const TrafficSign& sign) {
    return [id = sign.id](const QModelIndex& index) {
        const auto wrapper = index.data(WrapperRole).value<TrafficSignWrapperPtr>();
        return wrapper && wrapper->sign.id == id;
    };
}

int SignListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(wrappers.size());
}

QVariant SignListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= wrappers.size())
        return {};
    const TrafficSignWrapperPtr& wrapper = wrappers.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return wrapper->sign.details;
    case ImageRole:
        return wrapper->sign.image;
    case FavoriteRole:
        return wrapper->state.favorited;
    case WrapperRole:
        return QVariant::fromValue(wrapper);
    default:
        return {};
    }
}

bool SignListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return setFavoriteMark(*this, index, value, role, FavoriteRole,
                           [this](int row) -> bool& { return wrappers.at(row)->state.favorited; });
}
