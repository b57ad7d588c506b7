#pragma once

// A list's hearts. The tap flips the row's mark at once, in memory, through the model's setData;
// after a failed write the mark is flipped back, so the heart shows what is stored.

#include <QAbstractItemModel>

#include <functional>

// The setData of a list model whose one settable role is its favourite mark (`favoriteRole`): sets
// the row's mark, `markOf(row)`, to `value` and repaints the row. False, setting nothing, for any
// other role or an index that is not a row of the model.
bool setFavoriteMark(QAbstractItemModel& model, const QModelIndex& index, const QVariant& value,
                     int role, int favoriteRole, const std::function<bool&(int row)>& markOf);

// Flips back the favourite mark (`favoriteRole`, settable) of the first row `isRow` takes, through
// the model, which paints the row again.
void unflipFavorite(QAbstractItemModel& model, int favoriteRole,
                    const std::function<bool(const QModelIndex&)>& isRow);
