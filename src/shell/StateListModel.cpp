#include "shell/StateListModel.h"

#include "store/StateNames.h"

void StateListModel::setStates(const QList<State>& list) {
    beginResetModel();
    states = list;
    endResetModel();
}

int StateListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(states.size());
}

QVariant StateListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const State& state = states.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return displayStateName(state.title);
    case TitleRole:
        return state.title;
    case StateRole:
        return QVariant::fromValue(state);
    default:
        return {};
    }
}
