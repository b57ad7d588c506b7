#pragma once

#include "store/ContentRecords.h"

#include <QAbstractListModel>
#include <QList>

// The rows of the state list, one state each, in the order given. Views and delegates read a row
// through its roles only.
class StateListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        // Qt::DisplayRole: the state's name in the learner-friendly form ("New York").
        TitleRole = Qt::UserRole, // the name as stored ("NEW YORK"), which the choice stores
        StateRole,                // the whole State
    };

    using QAbstractListModel::QAbstractListModel;

    void setStates(const QList<State>& list);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<State> states;
};
