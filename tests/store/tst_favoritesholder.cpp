#include "store/DatabaseNames.h"
#include "store/FavoritesHolder.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

namespace {
class Grid : public QObject, public FavoritesHolderDelegate {
public:
    void favoriteSignsLoaded(const QList<TrafficSignWrapperPtr>& signs) override {
        QList<int64_t> ids;
        for (const TrafficSignWrapperPtr& w : signs)
            ids << w->sign.id;
        reports.append(ids);
    }
    QList<QList<int64_t>> reports;
};

void toggle(int64_t id) {
    FavoritesHolder::insertOrUpdateQuestion(TrafficSign(id, "", "", ""));
}
} // namespace

class TestFavoritesHolder : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;
    FavoritesHolder holder;
    Grid grid;

private slots:
    void init() {
        environment = std::make_unique<TestEnvironment>();
        holder.setListener(&grid);
        grid.reports.clear();
    }
    void cleanup() { environment.reset(); }

    void reportsFavouriteSignsOfTheLanguage() {
        holder.fetchFavoriteSigns();
        QCOMPARE(grid.reports.last(), QList<int64_t>{});
        toggle(5);
        toggle(2);
        toggle(4);
        toggle(4); // off again
        holder.fetchFavoriteSigns();
        QCOMPARE(grid.reports.last(), QList<int64_t>({2, 5})); // catalogue order

        languageSelectedKey().set(QStringLiteral("es"));
        holder.fetchFavoriteSigns();
        QCOMPARE(grid.reports.last(), QList<int64_t>{});
        toggle(6);
        holder.fetchFavoriteSigns();
        QCOMPARE(grid.reports.last(), QList<int64_t>{6});
        languageSelectedKey().set(QStringLiteral("en"));
        holder.fetchFavoriteSigns();
        QCOMPARE(grid.reports.last(), QList<int64_t>({2, 5}));
    }

    void failedFetchTellsNobody() {
        QDir().mkpath(environment->progressDatabasePath());
        QTest::ignoreMessage(QtInfoMsg, "FavoritesHolder:fetchFavoriteSigns: Issue with db");
        holder.fetchFavoriteSigns();
        QVERIFY(grid.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFavoritesHolder)
#include "tst_favoritesholder.moc"
