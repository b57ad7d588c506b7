#pragma once

#include "store/Wrappers.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

Q_DECLARE_METATYPE(TrafficSignWrapperPtr)

// The tiles of a sign grid, one sign each, in the order given. The rows hold the screen's own
// wrappers, so a favourite flipped on a tile is seen by the sign details at once, and back.
// Views and delegates read a row through its roles only.
class SignListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        // Qt::DisplayRole: the sign's name, which the search looks in.
        ImageRole = Qt::UserRole, // the name of the sign's picture
        FavoriteRole,             // whether it is marked favourite; settable
        WrapperRole,              // the shared TrafficSignWrapperPtr
    };

    using QAbstractListModel::QAbstractListModel;

    void setSigns(const QList<TrafficSignWrapperPtr>& list);
    const QList<TrafficSignWrapperPtr>& signs() const { return wrappers; }
    // Repaints every tile, after a wrapper was changed elsewhere (the sign details).
    void refresh();
    // Takes the index of the tile of `sign`.
    static std::function<bool(const QModelIndex&)> isRowOf(const TrafficSign& sign);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // FavoriteRole sets the shown mark in memory only: the heart flips at the tap, the screen
    // stores the mark through the store's toggle and flips it back here when that fails.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    QList<TrafficSignWrapperPtr> wrappers;
};
