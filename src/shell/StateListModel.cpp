#include "shell/StateListModel.h"

#include "store/StateNames.h"

void StateListModel::setStates(const QList<State>& list) {
    beginResetModel();
    states = list;
    endResetModel();
}

const State* StateListModel::state(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || index.row() >= states.size())
        return nullptr;
    return &states.at(index.row());
}

int StateListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(states.size());
}

QVariant StateListModel::data(const QModelIndex& index, int role) const {
    const State* shown = state(index);
    if (!shown || role != Qt::DisplayRole)
        return {};
    return displayStateName(shown->title);
}
