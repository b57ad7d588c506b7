#pragma once

#include "ScreenTest.h"
#include "store/Wrappers.h"

#include <QStringList>

class QListView;
class QWidget;
class ViewController;

// The base of the sign screens' tests: the screens of this library in the registry, and plain
// screens standing in for the main menu and the favourites menu.
class SignScreenTest : public ScreenTest {
    Q_OBJECT
protected slots:
    void initTestCase();
};

// The grid of tiles of a sign grid or the favourite signs.
QListView* gridOf(const ViewController* screen);
// The names on the tiles of a sign grid, in order.
QStringList tileNames(const QListView* grid);
// Taps the heart, or the middle of the card, of the tile at `row`.
void tapHeart(QListView* grid, int row);
void tapTile(QListView* grid, int row);
// The stored sign rows of a table as "id:favorited:locale", in id order.
QStringList storedSigns(const QString& table);
// Marks the signs favourite in the current language's table.
void markFavorite(const QList<int64_t>& ids);
// A press that moves nowhere and a release, on the widget at `point` (its middle by default).
void tapAt(QWidget* widget, QPoint point = {-1, -1});
