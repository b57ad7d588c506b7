#include "Scenario.h"
#include "ScreenTest.h"
#include "SignTesting.h"
#include "TestFiles.h"

#include "frame/ScreenRegistry.h"
#include "platform/ImageView.h"
#include "reference/FavSignsViewController.h"
#include "reference/Screens.h"
#include "reference/SignDetailsViewController.h"
#include "store/SettingsKeys.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QtTest>

class TestFavSigns : public SignScreenTest {
    Q_OBJECT
private slots:
    void showsFavouritesOfEveryCategoryOrTheEmptyState_data() {
        QTest::addColumn<QList<int64_t>>("marked");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none") << QList<int64_t>{} << QStringList{};
        QTest::newRow("one") << QList<int64_t>{4} << QStringList{"Curve Ahead"};
        QTest::newRow("every category, catalogue order")
            << QList<int64_t>{6, 1, 5} << QStringList{"Stop", "Deer Crossing", "School Zone"};
    }
    void showsFavouritesOfEveryCategoryOrTheEmptyState() {
        QFETCH(QList<int64_t>, marked);
        QFETCH(QStringList, names);
        markFavorite(marked);
        FavSignsViewController* screen = openFavorites();
        QCOMPARE(tileNames(gridOf(screen)), names);
        QCOMPARE(child<ImageView>(screen, "emptyImage")->isVisible(), names.isEmpty());
        QCOMPARE(child<QLabel>(screen, "emptyLabel")->isVisible(), names.isEmpty());
        QVERIFY(child<ImageView>(screen, "emptyImage")->hasContent());
    }

    void heartUnmarksButTheTileStays() {
        markFavorite({3, 4});
        FavSignsViewController* screen = openFavorites();
        tapHeart(gridOf(screen), 0);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")),
                 (QStringList{"3:false:en", "4:true:en"}));
        QCOMPARE(tileNames(gridOf(screen)), (QStringList{"Slippery Road", "Curve Ahead"}));
        QVERIFY(!screen->list().first()->state.favorited);
        tapHeart(gridOf(screen), 0);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")),
                 (QStringList{"3:true:en", "4:true:en"}));
        QVERIFY(screen->list().first()->state.favorited);
    }

    // Nothing was stored: the tile keeps its filled heart.
    void failedWriteShowsTheStoredHeart() {
        markFavorite({3, 4});
        FavSignsViewController* screen = openFavorites();
        const QImage before = gridOf(screen)->viewport()->grab().toImage();
        const FailingProgressWrites failing(env->progressDatabasePath(), "traffic_sign");
        FailingProgressWrites::expectFailure(
            "FavoritesHolder:insertOrUpdateQuestion: Issue with db");
        tapHeart(gridOf(screen), 0);
        QVERIFY(screen->list().first()->state.favorited);
        QCOMPARE(gridOf(screen)->viewport()->grab().toImage(), before);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")),
                 (QStringList{"3:true:en", "4:true:en"}));
    }

    void unmarkingInTheDetailsDropsTheTileAfterClosing() {
        markFavorite({3, 4});
        FavSignsViewController* screen = openFavorites();
        tapTile(gridOf(screen), 1);
        auto* details = qobject_cast<SignDetailsViewController*>(screen->presentedViewController());
        QVERIFY(details);
        tap(child<ImageView>(details, "favoriteImage"));
        QTest::mouseClick(child<QPushButton>(details, "closeButton"), Qt::LeftButton);
        QTRY_VERIFY(!screen->presentedViewController());
        QCOMPARE(tileNames(gridOf(screen)).size(), 2);
        QTRY_COMPARE(tileNames(gridOf(screen)), QStringList{"Slippery Road"});
    }

    void showsTheFavouritesOfTheLanguage() {
        markFavorite({1});
        languageSelectedKey().set(QStringLiteral("es"));
        markFavorite({2});
        FavSignsViewController* screen = openFavorites();
        QCOMPARE(tileNames(gridOf(screen)), QStringList{"No Entre"});
    }

    // Favourites that cannot be read are not shown as none: the notice stands in place of the
    // grid and its empty state, until a later read finds them.
    void failedFetchShowsNoEmptyState() {
        markFavorite({1});
        QDir().mkpath(env->progressDatabasePath() + ".moved");
        QVERIFY(
            QFile::rename(env->progressDatabasePath(), env->progressDatabasePath() + ".moved/f"));
        QVERIFY(QDir().mkpath(env->progressDatabasePath())); // a folder where the file should be
        QTest::ignoreMessage(QtInfoMsg, "FavoritesHolder:fetchFavoriteSigns: Issue with db");
        FavSignsViewController* screen = openFavorites();
        QVERIFY(!child<QLabel>(screen, "emptyLabel")->isVisible());
        QVERIFY(screen->findChild<QWidget*>("unreadableProgress")->isVisible());

        QDir(env->progressDatabasePath()).removeRecursively();
        QVERIFY(
            QFile::rename(env->progressDatabasePath() + ".moved/f", env->progressDatabasePath()));
        screen->favoriteStateChanged(); // the details report a change: the list is read again
        QVERIFY(!screen->findChild<QWidget*>("unreadableProgress"));
        QCOMPARE(tileNames(gridOf(screen)).size(), 1);
        QVERIFY(gridOf(screen)->isVisible());
        QVERIFY(!child<QLabel>(screen, "emptyLabel")->isVisible());
    }

    void backAndEdgeSwipeReturnOneLevel_data() {
        QTest::addColumn<Scenario>("scenario");
        const QStringList menu{"ViewController", "ViewController"};
        QTest::newRow("back") << Scenario{{tapStep("backButton"), menu}};
        QTest::newRow("edge swipe") << Scenario{{dragStep(QString(), {5, 400}, {280, 0}), menu}};
    }
    void backAndEdgeSwipeReturnOneLevel() {
        QFETCH(Scenario, scenario);
        show(new ViewController);
        push(ScreenRegistry::shared().instantiate(ScreenKeys::favoritesMenu));
        push(ScreenRegistry::shared().instantiate(ScreenKeys::favoriteSigns));
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
    }

private:
    FavSignsViewController* openFavorites() {
        show(ScreenRegistry::shared().instantiate(ScreenKeys::favoritesMenu));
        return qobject_cast<FavSignsViewController*>(
            push(ScreenRegistry::shared().instantiate(ScreenKeys::favoriteSigns)));
    }
};

QTEST_MAIN(TestFavSigns)
#include "tst_fav_signs.moc"
