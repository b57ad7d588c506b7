#pragma once

#include "store/ContentRecords.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the state list: one state each, shown by its title.
class StateListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setStates(const QList<State>& list);
    // The state of a row; none outside the list.
    const State* state(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<State> states;
};
