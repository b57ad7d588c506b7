#include "Scenario.h"
#include "ScreenTest.h"
#include "SignTesting.h"

#include "frame/ScreenRegistry.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/Screens.h"
#include "reference/SignCategoryItemCell.h"
#include "reference/SignTypeViewController.h"
#include "reference/SignsGridViewController.h"

#include <QLabel>
#include <QtTest>

namespace {
const QStringList categoryKeys = {"regulation", "non_compliant_mutcd", "recreation",
                                  "guide",      "toll_road",           "school",
                                  "warning",    "old_signs",           "shapes"};

QList<SignCategoryItemCell*> cardsOf(const SignTypeViewController* screen) {
    return screen->findChildren<SignCategoryItemCell*>();
}
} // namespace

class TestSignCategories : public SignScreenTest {
    Q_OBJECT
private slots:
    void showsTheNineCategoriesInOrder() {
        SignTypeViewController* screen = openCategories();
        const QList<SignCategoryItemCell*> cards = cardsOf(screen);
        QCOMPARE(cards.size(), 9);
        QStringList keys;
        QStringList images;
        for (const SignCategoryItemCell* card : cards) {
            keys.append(card->category()->key);
            images.append(card->category()->image);
            QCOMPARE(card->height(), 120);
        }
        QCOMPARE(keys, categoryKeys);
        QCOMPARE(images.first(), QStringLiteral("r1_00_stop"));
        QCOMPARE(images.at(6), QStringLiteral("is_warning_sign"));
        QCOMPARE(images.at(7), QStringLiteral("ic_old_sign"));
        QCOMPARE(child<QLabel>(cards.first(), "label")->text(), QStringLiteral("Regulatory Signs"));
        // Every card shows a picture of the bundle.
        for (const SignCategoryItemCell* card : cards)
            QVERIFY2(child<ImageView>(card, "icon")->hasContent(),
                     qPrintable(card->category()->image));
    }

    void titlesFollowTheLanguage() {
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        SignTypeViewController* screen = openCategories();
        QCOMPARE(screen->categories().at(6).title, QStringLiteral("Señales de advertencia"));
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(screen->categories().at(6).title, QStringLiteral("Señales de advertencia"));
    }

    void tappingACardOpensItsGrid_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < categoryKeys.size(); ++row)
            QTest::newRow(qPrintable(categoryKeys.at(row))) << row;
    }
    void tappingACardOpensItsGrid() {
        QFETCH(int, row);
        SignTypeViewController* screen = openCategories();
        tap(child<QWidget>(cardsOf(screen).at(row), "container"));
        auto* grid = top<SignsGridViewController>();
        QVERIFY(grid);
        QCOMPARE(grid->category(), categoryKeys.at(row));
        QCOMPARE(navigation()->viewControllers().size(), 3);
    }

    void tapBesideTheCardOpensNothing() {
        SignTypeViewController* screen = openCategories();
        SignCategoryItemCell* card = cardsOf(screen).first();
        tapAt(card, {card->width() / 2, 3});  // in the row's top margin
        tapAt(card, {4, card->height() / 2}); // left of the card
        QCOMPARE(navigation()->viewControllers().size(), 2);
    }

    void unknownKeyOpensNothing() {
        SignTypeViewController* screen = openCategories();
        QTest::ignoreMessage(QtInfoMsg, "\"unknown menu\"");
        screen->signCategoryClicked(QStringLiteral("old_sign"));
        QCOMPARE(navigation()->viewControllers().size(), 2);
    }

    void cellWithoutCategoryIgnoresTaps() {
        SignCategoryItemCell cell;
        QSignalSpy clicked(&cell, &SignCategoryItemCell::signCategoryClicked);
        cell.clickOnContainer();
        QCOMPARE(clicked.size(), 0);
    }

    void backAndEdgeSwipeReturnToTheMenu_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("back") << Scenario{{tapStep("backButton"), {"ViewController"}}};
        QTest::newRow("edge swipe")
            << Scenario{{dragStep(QString(), {5, 400}, {280, 0}), {"ViewController"}}};
    }
    void backAndEdgeSwipeReturnToTheMenu() {
        QFETCH(Scenario, scenario);
        openCategories();
        // A screen between the menu and the categories is passed over.
        navigation()->setViewControllers({navigation()->viewControllers().first(),
                                          new ViewController,
                                          navigation()->viewControllers().last()},
                                         false);
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
    }

private:
    SignTypeViewController* openCategories() {
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        return push(ScreenRegistry::shared().instantiate<SignTypeViewController>(
            ScreenKeys::signCategories));
    }
};

QTEST_MAIN(TestSignCategories)
#include "tst_sign_categories.moc"
