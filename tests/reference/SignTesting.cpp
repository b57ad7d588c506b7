#include "SignTesting.h"

#include "frame/ScreenRegistry.h"
#include "reference/GridSignCell.h"
#include "reference/Screens.h"
#include "reference/SignGridView.h"
#include "store/DatabaseNames.h"
#include "store/ProgressRecords.h"

#include <QListView>
#include <QtTest>

#include <algorithm>

void SignScreenTest::initTestCase() {
    ScreenTest::initTestCase();
    registerReferenceScreens(ScreenRegistry::shared());
    ScreenRegistry::shared().registerStandIn(ScreenKeys::mainMenu);
    ScreenRegistry::shared().registerStandIn(ScreenKeys::favoritesMenu);
}

QListView* gridOf(const ViewController* screen) {
    return child<QListView>(screen, "collectionView");
}

QStringList tileNames(const QListView* grid) {
    QStringList names;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 0).data().toString());
    return names;
}

namespace {
GridSignCell* cellOf(const QListView* grid) {
    return qobject_cast<GridSignCell*>(grid->itemDelegate());
}
} // namespace

void tapHeart(QListView* grid, int row) {
    const QRect slot = grid->visualRect(grid->model()->index(row, 0));
    tapAt(grid->viewport(), cellOf(grid)->heartRect(slot).center());
}

void tapTile(QListView* grid, int row) {
    const QRect slot = grid->visualRect(grid->model()->index(row, 0));
    tapAt(grid->viewport(), cellOf(grid)->imageRect(slot).center());
}

QStringList storedSigns(const QString& table) {
    QList<TrafficSignState> rows = openProgressQueue()->write([&table](Database& db) {
        if (!db.tableExists(table))
            db.create(defineSignStateTable(table));
        return db.fetchAll<TrafficSignState>(QStringLiteral("SELECT * FROM ") +
                                             Database::quoted(table));
    });
    std::sort(rows.begin(), rows.end(), [](const TrafficSignState& a, const TrafficSignState& b) {
        return a.signId < b.signId;
    });
    QStringList shown;
    for (const TrafficSignState& row : rows)
        shown.append(
            QStringLiteral("%1:%2:%3")
                .arg(row.signId)
                .arg(row.favorited ? QStringLiteral("true") : QStringLiteral("false"), row.locale));
    return shown;
}

void markFavorite(const QList<int64_t>& ids) {
    loadSignStates(trafficSignTableName()); // makes the table
    for (int64_t id : ids)
        writeSignState(id, [](TrafficSignState& state) { state.favorited = true; });
}

void tapAt(QWidget* widget, QPoint point) {
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    QTest::mousePress(widget, Qt::LeftButton, {}, point);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, point);
}
