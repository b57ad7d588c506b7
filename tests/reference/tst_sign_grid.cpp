#include "Scenario.h"
#include "ScreenTest.h"
#include "SignTesting.h"
#include "TestFiles.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/PaintedCard.h"
#include "reference/GridSignCell.h"
#include "reference/Screens.h"
#include "reference/SignDetailsViewController.h"
#include "reference/SignTypeViewController.h"
#include "reference/SignsGridViewController.h"
#include "store/SettingsKeys.h"

#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

class TestSignGrid : public SignScreenTest {
    Q_OBJECT
private slots:
    void showsTheSignsOfItsCategory_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("none given") << "" << QStringList{"Stop", "Do Not Enter"};
        QTest::newRow("warning") << "warning"
                                 << QStringList{"Slippery Road", "Curve Ahead", "Deer Crossing"};
        QTest::newRow("without signs") << "shapes" << QStringList{};
    }
    void showsTheSignsOfItsCategory() {
        QFETCH(QString, category);
        QFETCH(QStringList, names);
        SignsGridViewController* grid = openGrid(category);
        QCOMPARE(tileNames(gridOf(grid)), names);
    }

    void tilesAreAThirdOfTheScreen_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("tileWidth");
        QTest::newRow("390") << 390 << 115;
        QTest::newRow("375") << 375 << 110;
        QTest::newRow("414") << 414 << 123;
        QTest::newRow("430") << 430 << 128;
        QTest::newRow("320") << 320 << 91;
    }
    void tilesAreAThirdOfTheScreen() {
        QFETCH(int, width);
        QFETCH(int, tileWidth);
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        navigation()->resize(width, 844);
        QListView* view = gridOf(grid);
        auto* cell = qobject_cast<GridSignCell*>(view->itemDelegate());
        QTRY_COMPARE(cell->tileSize(), QSize(tileWidth, 190));
        // Three tiles to a row, side by side within the grid.
        QList<QRect> tiles;
        for (int row = 0; row < 3; ++row)
            tiles.append(cell->tileRect(view->visualRect(view->model()->index(row, 0))));
        QCOMPARE(tiles.at(0).size(), QSize(tileWidth, 190));
        QCOMPARE(tiles.at(1).top(), tiles.at(0).top());
        QCOMPARE(tiles.at(2).top(), tiles.at(0).top());
        // Evenly spaced, with room on both sides.
        const int gap = tiles.at(1).left() - tiles.at(0).right();
        QVERIFY(gap > 1);
        QCOMPARE(tiles.at(2).left() - tiles.at(1).right(), gap);
        QVERIFY(tiles.at(0).left() > 0);
        QVERIFY(tiles.at(2).right() < view->viewport()->width());
    }

    void searchNarrowsByName_data() {
        QTest::addColumn<QStringList>("typed"); // texts set one after the other
        QTest::addColumn<QStringList>("names");
        QTest::newRow("small letters") << QStringList{"cur"} << QStringList{"Curve Ahead"};
        QTest::newRow("capitals") << QStringList{"CUR"} << QStringList{"Curve Ahead"};
        QTest::newRow("inside a word") << QStringList{"ross"} << QStringList{"Deer Crossing"};
        // Letter case only is ignored: an accent typed where none is stored finds nothing.
        QTest::newRow("accent typed, none stored") << QStringList{"cúr"} << QStringList{};
        QTest::newRow("nothing") << QStringList{"stop"} << QStringList{};
        QTest::newRow("deleting widens again")
            << QStringList{"d", "de", "dee", "de", "d"}
            << QStringList{"Slippery Road", "Curve Ahead", "Deer Crossing"};
        QTest::newRow("emptied") << QStringList{"curve", ""}
                                 << QStringList{"Slippery Road", "Curve Ahead", "Deer Crossing"};
    }
    void searchNarrowsByName() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, names);
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        auto* searchBar = child<QLineEdit>(grid, "searchBar");
        for (const QString& text : typed)
            searchBar->setText(text);
        QCOMPARE(tileNames(gridOf(grid)), names);
    }

    void cancelHidesItselfAndKeepsTheFilter() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        auto* searchBar = child<QLineEdit>(grid, "searchBar");
        auto* cancel = child<QPushButton>(grid, "cancelButton");
        navigation()->activateWindow();
        QTest::mouseClick(searchBar, Qt::LeftButton);
        QTRY_VERIFY(cancel->isVisible());
        QTest::keyClicks(searchBar, QStringLiteral("DEER"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!cancel->isVisible());
        QVERIFY(!searchBar->hasFocus());
        QCOMPARE(searchBar->text(), QStringLiteral("DEER"));
        QCOMPARE(tileNames(gridOf(grid)), QStringList{"Deer Crossing"});
    }

    // One tap on the field's clear control empties it and shows the whole category, also while
    // the field is not being edited.
    void clearControlWorksAtTheFirstTap() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        auto* searchBar = child<QLineEdit>(grid, "searchBar");
        auto* cancel = child<QPushButton>(grid, "cancelButton");
        navigation()->activateWindow();
        QTest::mouseClick(searchBar, Qt::LeftButton);
        QTest::keyClicks(searchBar, QStringLiteral("deer"));
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!searchBar->hasFocus());
        QToolButton* clear = clearControlOf(searchBar);
        QVERIFY(clear);
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(searchBar->text(), QString());
        QCOMPARE(tileNames(gridOf(grid)),
                 (QStringList{"Slippery Road", "Curve Ahead", "Deer Crossing"}));
        QTRY_VERIFY(cancel->isVisible()); // the tap began editing
    }

    // A new search shows its first tiles, however far the grid was scrolled before.
    void searchAfterScrollingStartsAtTheTop() {
        env->useBuiltBundle();
        const auto fixtureAgain = qScopeGuard([this] { env->useFixtureBundle(); });
        SignsGridViewController* grid = openGrid(QStringLiteral("regulation"));
        QListView* view = gridOf(grid);
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > 1000);
        scrollFarDown(view);
        QTRY_VERIFY(view->verticalScrollBar()->value() > 1000);
        child<QLineEdit>(grid, "searchBar")->setText(QStringLiteral("o"));
        QVERIFY(view->verticalScrollBar()->maximum() > 0); // more tiles than the grid shows
        QCOMPARE(view->verticalScrollBar()->value(), 0);
    }

    void heartTapsFlipTheStoredMark_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("otherTable");
        QTest::newRow("en") << "en"
                            << "traffic_sign"
                            << "traffic_sign_es";
        QTest::newRow("es") << "es"
                            << "traffic_sign_es"
                            << "traffic_sign";
    }
    void heartTapsFlipTheStoredMark() {
        QFETCH(QString, language);
        QFETCH(QString, table);
        QFETCH(QString, otherTable);
        languageSelectedKey().set(language);
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        QListView* view = gridOf(grid);
        QVERIFY(!grid->filteredData().at(1)->state.favorited);

        tapHeart(view, 1);
        QVERIFY(grid->filteredData().at(1)->state.favorited);
        QCOMPARE(storedSigns(table), QStringList{"4:true:" + language});
        tapHeart(view, 1);
        QVERIFY(!grid->filteredData().at(1)->state.favorited);
        QCOMPARE(storedSigns(table), QStringList{"4:false:" + language});
        QCOMPARE(storedSigns(otherTable), QStringList{});
    }

    void marksComeFromTheLanguagesTable() {
        markFavorite({3}); // in English
        languageSelectedKey().set(QStringLiteral("es"));
        markFavorite({5});
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        QCOMPARE(tileNames(gridOf(grid)),
                 (QStringList{"Camino Resbaladizo", "Curva Adelante", "Cruce de Venados"}));
        QList<bool> marks;
        for (const TrafficSignWrapperPtr& w : grid->filteredData())
            marks.append(w->state.favorited);
        QCOMPARE(marks, (QList<bool>{false, false, true}));
    }

    // A row stored under another language value is found by its id: the flag flips and the row
    // takes the current language; no second row is made.
    void heartFindsARowOfAnotherLocaleById() {
        loadSignStates(QStringLiteral("traffic_sign"));
        writeSignState(1, [](TrafficSignState& state) {
            state.favorited = true;
            state.locale = QStringLiteral("es");
        });
        SignsGridViewController* grid = openGrid(QStringLiteral("regulation"));
        QVERIFY(grid->filteredData().at(0)->state.favorited);
        tapHeart(gridOf(grid), 0);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")), QStringList{"1:false:en"});
    }

    // Nothing was stored: the tile's heart shows the stored mark again.
    void failedWriteShowsTheStoredHeart() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        const QImage before = gridOf(grid)->viewport()->grab().toImage();
        const FailingProgressWrites failing(env->progressDatabasePath(), "traffic_sign");
        FailingProgressWrites::expectFailure("Issue with db");
        tapHeart(gridOf(grid), 0);
        QVERIFY(!grid->filteredData().at(0)->state.favorited);
        QCOMPARE(gridOf(grid)->viewport()->grab().toImage(), before);
        QVERIFY(storedSigns(QStringLiteral("traffic_sign")).isEmpty());
    }

    void failedLoadKeepsTheGrid() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        QFile::remove(env->progressDatabasePath());
        QDir().mkpath(env->progressDatabasePath());
        QTest::ignoreMessage(QtInfoMsg, "Issue with db");
        grid->favoriteStateChanged();
        QCOMPARE(tileNames(gridOf(grid)).size(), 3);
        QDir(env->progressDatabasePath()).removeRecursively();
    }

    // A press lights the tile; a drag takes the touch and puts the light out, and opens nothing.
    void dragPutsThePressedTileOut_data() {
        QTest::addColumn<QPoint>("by");
        QTest::newRow("up the grid") << QPoint(0, -150);
        QTest::newRow("across, let go on the tile") << QPoint(30, 0);
    }
    void dragPutsThePressedTileOut() {
        QFETCH(QPoint, by);
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        QListView* view = gridOf(grid);
        const auto* cell = qobject_cast<GridSignCell*>(view->itemDelegate());
        const QRect slot = view->visualRect(view->model()->index(0, 0));
        const QRect tile = cell->tileRect(slot);
        const auto tilePaint = [&] {
            return view->viewport()->grab().toImage().pixelColor(tile.left() + 5,
                                                                 tile.center().y());
        };
        const CardColors colors = CardColors::standard();
        QCOMPARE(tilePaint(), colors.card);

        QWidget* area = view->viewport();
        const QPoint from = cell->imageRect(slot).center();
        drag(area, from, by, [&] { QCOMPARE(tilePaint(), colors.pressedCard); });
        QCOMPARE(tilePaint(), colors.card);
        QVERIFY(!grid->presentedViewController());
    }

    void tileOpensItsDetailsOverTheGrid() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        tapTile(gridOf(grid), 2);
        auto* details = qobject_cast<SignDetailsViewController*>(grid->presentedViewController());
        QVERIFY(details);
        QCOMPARE(details->modalPresentationStyle(),
                 ViewController::ModalPresentationStyle::OverFullScreen);
        // The same wrapper: a flip in the details shows on the tile at once.
        QCOMPARE(details->selectedSign(), grid->filteredData().at(2));
        QVERIFY(grid->isVisible());
    }

    // While the details stand over the grid nothing below hears a touch or a key: the learner
    // stays on the grid, the details open.
    void detailsKeepEveryInputFromTheGrid_data() { addInputRows(); }
    void detailsKeepEveryInputFromTheGrid() {
        QFETCH(QString, input);
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        push(ScreenRegistry::shared().instantiate(ScreenKeys::signCategories));
        auto* grid = qobject_cast<SignsGridViewController*>(push(
            ScreenRegistry::shared().instantiate(ScreenKeys::signGrid, QStringLiteral("warning"))));
        tapTile(gridOf(grid), 2);
        QVERIFY(grid->presentedViewController());
        playInput(navigation(), input);
        const QStringList onTheGrid{"ViewController", "SignTypeViewController",
                                    "SignsGridViewController"};
        QCOMPARE(stackClasses(), onTheGrid);
        QVERIFY(grid->presentedViewController());
        QCOMPARE(grid->pos(), QPoint(0, 0));
    }

    void detailsChangeReadsTheCategoryAgain() {
        SignsGridViewController* grid = openGrid(QStringLiteral("warning"));
        child<QLineEdit>(grid, "searchBar")->setText(QStringLiteral("e"));
        markFavorite({5}); // written elsewhere
        grid->favoriteStateChanged();
        QVERIFY(grid->filteredData().last()->state.favorited);
        // The search bar's text still narrows the grid.
        QCOMPARE(tileNames(gridOf(grid)),
                 (QStringList{"Slippery Road", "Curve Ahead", "Deer Crossing"}));
        child<QLineEdit>(grid, "searchBar")->setText(QStringLiteral("curve"));
        grid->favoriteStateChanged();
        QCOMPARE(tileNames(gridOf(grid)), QStringList{"Curve Ahead"});
    }

    void backAndEdgeSwipeReturnToTheCategories_data() {
        QTest::addColumn<Scenario>("scenario");
        const QStringList categories{"ViewController", "SignTypeViewController"};
        QTest::newRow("back") << Scenario{{tapStep("backButton"), categories}};
        QTest::newRow("edge swipe")
            << Scenario{{dragStep(QString(), {5, 400}, {280, 0}), categories}};
    }
    void backAndEdgeSwipeReturnToTheCategories() {
        QFETCH(Scenario, scenario);
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        push(ScreenRegistry::shared().instantiate(ScreenKeys::signCategories));
        push(new ViewController); // passed over on the way back
        push(ScreenRegistry::shared().instantiate(ScreenKeys::signGrid, QStringLiteral("school")));
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
    }

private:
    // The field's clear control: the rightmost of its buttons (the search icon is the other).
    static QToolButton* clearControlOf(QLineEdit* field) {
        QToolButton* rightmost = nullptr;
        for (auto* button : field->findChildren<QToolButton*>()) {
            if (button->isVisible() && (!rightmost || button->x() > rightmost->x()))
                rightmost = button;
        }
        return rightmost;
    }

    SignsGridViewController* openGrid(const QString& category) {
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        return qobject_cast<SignsGridViewController*>(
            push(ScreenRegistry::shared().instantiate(ScreenKeys::signGrid, category)));
    }
};

QTEST_MAIN(TestSignGrid)
#include "tst_sign_grid.moc"
