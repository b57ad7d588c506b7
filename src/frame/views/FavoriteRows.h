#pragma once

// A list's hearts. The tap flips the row's mark at once, in memory, through the model's setData;
// after the write the mark is set to what the write stored, so the heart shows what is stored.

#include <QAbstractItemModel>

#include <functional>
#include <optional>

// The setData of a list model whose one settable role is its favourite mark (`favoriteRole`): sets
// the row's mark, `markOf(row)`, to `value` and repaints the row. False, setting nothing, for any
// other role or an index that is not a row of the model.
bool setFavoriteMark(QAbstractItemModel& model, const QModelIndex& index, const QVariant& value,
                     int role, int favoriteRole, const std::function<bool&(int row)>& markOf);

// After the write of a heart the list has flipped: the row `isRow` takes first shows the mark now
// stored (`stored`), which after a swapped file may differ from what it showed, or, when nothing
// was stored, the mark it had before the tap. Set through the model, which paints the row again.
void showStoredFavorite(QAbstractItemModel& model, int favoriteRole,
                        const std::function<bool(const QModelIndex&)>& isRow,
                        std::optional<bool> stored);
