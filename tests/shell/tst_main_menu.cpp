#include "Scenario.h"
#include "ScreenTest.h"
#include "ShellTesting.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/RippleButton.h"
#include "frame/views/RowTable.h"
#include "platform/Animations.h"
#include "platform/Device.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "platform/StoreReview.h"
#include "shell/MainMenuViewController.h"
#include "store/SettingsKeys.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QtTest>

Q_DECLARE_METATYPE(ScreenKey)

namespace {
// The mode the practice pager was last opened in.
std::optional<PracticeMode> openedMode;

// Plain screens stand in for those the other libraries provide.
void registerStandIns() {
    ScreenRegistry& registry = ScreenRegistry::shared();
    for (const ScreenKey& key :
         {ScreenKeys::signCategories, ScreenKeys::examDashboard, ScreenKeys::questionBank,
          ScreenKeys::plannerSetup, ScreenKeys::plannerCountdown, ScreenKeys::favoritesMenu,
          ScreenKeys::settings, ScreenKeys::feedback})
        registry.registerStandIn(key);
    registry.registerStandIn(ScreenKeys::practicePager,
                             ScreenRegistry::FactoryWith<PracticeMode>([](PracticeMode mode) {
                                 openedMode = mode;
                                 return new ViewController;
                             }));
}

MainMenuViewController* menuOf(NavigationController& navigation) {
    return qobject_cast<MainMenuViewController*>(navigation.viewControllers().first());
}

// The rows as they stand, without making the cards of rows that hold them.
QList<MenuItemCell*> rowsOf(const MainMenuViewController* menu) {
    return child<RowTable>(menu, "tableView")->rowsAs<MenuItemCell>();
}

// The card of a row, which takes its taps.
RippleButton* ripple(MenuItemCell* cell) {
    return child<RippleButton>(cell, "rippleButton");
}
} // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { env = std::make_unique<ShellEnvironment>(); }
    void init() {
        env->reset();
        StoreReview::resetCount();
        Device::setIdiom(Device::Idiom::phone);
        Animations::setEnabled(false);
    }
    void cleanupTestCase() { env.reset(); }

    // Runs before the stand-ins are registered.
    void entryWithoutItsScreenOpensNothing() {
        auto navigation = showInWindow(new MainMenuViewController);
        ConsoleCapture console;
        QTest::mouseClick(ripple(menuCell(menuOf(*navigation), "question_bank_title")),
                          Qt::LeftButton);
        QCOMPARE(console.lines(),
                 QStringList{"MainMenu: screen QBListViewController is not available yet"});
        QCOMPARE(navigation->viewControllers().size(), 1);
    }

    void showsTheNineEntries() {
        auto navigation = showInWindow(new MainMenuViewController);
        MainMenuViewController* menu = menuOf(*navigation);
        const QStringList keys{"practice",           "traffic_signs_title",
                               "exam_title",         "question_bank_title",
                               "exam_planner_title", "wrong_answered_quiz_title",
                               "favourites_title",   "setting_title",
                               "feedback_title"};
        const QList<int> icons{0, 1, 2, 3, 4, 5, 6, 9, 10};
        QCOMPARE(menu->cells().size(), 9);
        for (int row = 0; row < 9; ++row) {
            MenuItemCell* cell = menu->cells().at(row);
            QCOMPARE(cell->section()->key, keys.at(row));
            QCOMPARE(cell->section()->icon, icons.at(row));
            QCOMPARE(cell->height(), 126);
            QCOMPARE(child<QWidget>(cell, "container")->geometry(),
                     cell->rect().marginsRemoved(cardInset));
            QVERIFY(child<ImageView>(cell, "iconView")->hasContent());
        }
        QCOMPARE(child<QLabel>(menu->cells().first(), "titleLabel")->text(),
                 QStringLiteral("Practice"));
        QCOMPARE(child<QLabel>(menu->cells().last(), "subTitleLabel")->text(),
                 QStringLiteral("Tell us what to improve."));
        QCOMPARE(ripple(menu->cells().first())->rippleColor(), QColor("#DCE6FA"));
        QCOMPARE(ripple(menu->cells().first())->rippleBackgroundColor(), QColor("#F0F4FC"));
    }

    void iconGoesByNumber_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("image");
        QTest::newRow("0") << 0 << "menu_practice";
        QTest::newRow("1") << 1 << "menu_traffic_signs";
        QTest::newRow("4") << 4 << "menu_planner";
        QTest::newRow("6") << 6 << "menu_favorites";
        QTest::newRow("9") << 9 << "menu_settings";
        QTest::newRow("10") << 10 << "menu_feedback";
        QTest::newRow("below 0") << -1 << "menu_practice";
        QTest::newRow("above 11") << 12 << "menu_practice";
    }
    void iconGoesByNumber() {
        QFETCH(int, icon);
        QFETCH(QString, image);
        QCOMPARE(MainMenuViewModel::iconImage(icon), image);
    }

    void tapOpensTheEntry_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<ScreenKey>("opened");
        QTest::addColumn<int>("mode"); // the pager's PracticeMode; -1: not the pager
        const ScreenKey pager = ScreenKeys::practicePager.key;
        QTest::newRow("practice") << "practice" << pager << int(PracticeMode::Practice);
        QTest::newRow("quiz") << "wrong_answered_quiz_title" << pager << int(PracticeMode::Quiz);
        QTest::newRow("signs") << "traffic_signs_title" << ScreenKeys::signCategories << -1;
        QTest::newRow("exam") << "exam_title" << ScreenKeys::examDashboard << -1;
        QTest::newRow("bank") << "question_bank_title" << ScreenKeys::questionBank << -1;
        QTest::newRow("planner, no date") << "exam_planner_title" << ScreenKeys::plannerSetup << -1;
        QTest::newRow("favourites") << "favourites_title" << ScreenKeys::favoritesMenu << -1;
        QTest::newRow("settings") << "setting_title" << ScreenKeys::settings << -1;
    }
    void tapOpensTheEntry() {
        QFETCH(QString, key);
        QFETCH(ScreenKey, opened);
        QFETCH(int, mode);
        registerStandIns();
        openedMode.reset();
        auto navigation = showInWindow(new MainMenuViewController);
        ConsoleCapture console;
        QTest::mouseClick(ripple(menuCell(menuOf(*navigation), key)), Qt::LeftButton);
        QVERIFY(console.lines().isEmpty());
        QCOMPARE(navigation->viewControllers().size(), 2);
        QVERIFY(ScreenRegistry::standsFor(navigation->topViewController(), opened));
        QCOMPARE(openedMode ? int(*openedMode) : -1, mode);
    }

    // The second click of a double click comes while the entry's screen slides in: it opens
    // nothing more.
    void doubleClickOnAnEntryOpensOneScreen_data() {
        QTest::addColumn<int>("apartMs");
        QTest::newRow("50 ms apart") << 50;
        QTest::newRow("150 ms apart") << 150;
    }
    void doubleClickOnAnEntryOpensOneScreen() {
        QFETCH(int, apartMs);
        registerStandIns();
        auto navigation = showInWindow(new MainMenuViewController);
        QVERIFY(QTest::qWaitForWindowExposed(navigation.get()));
        Animations::setEnabled(true);
        doubleTap(ripple(menuCell(menuOf(*navigation), "exam_title")), apartMs);
        QTRY_VERIFY(
            navigation->findChildren<QAbstractAnimation*>(Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(navigation->viewControllers().size(), 2);
    }

    void plannerWithAStoredDateOpensTheCountdown() {
        registerStandIns();
        examDateKey().set(QDateTime::currentDateTime().addDays(-3)); // already past
        auto navigation = showInWindow(new MainMenuViewController);
        menuOf(*navigation)->openExamPlanner();
        QVERIFY(ScreenRegistry::standsFor(navigation->topViewController(),
                                          ScreenKeys::plannerCountdown));
    }

    void feedbackIsPresentedInItsOwnNavigation_data() {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<int>("style");
        QTest::newRow("phone") << true << int(ViewController::ModalPresentationStyle::Popover);
        QTest::newRow("pad") << false << int(ViewController::ModalPresentationStyle::FullScreen);
    }
    void feedbackIsPresentedInItsOwnNavigation() {
        QFETCH(bool, phone);
        QFETCH(int, style);
        registerStandIns();
        Device::setIdiom(phone ? Device::Idiom::phone : Device::Idiom::pad);
        auto navigation = showInWindow(new MainMenuViewController);
        MainMenuViewController* menu = menuOf(*navigation);
        QTest::mouseClick(ripple(menuCell(menu, "feedback_title")), Qt::LeftButton);
        auto* presented = qobject_cast<NavigationController*>(menu->presentedViewController());
        QVERIFY(presented);
        QVERIFY(ScreenRegistry::standsFor(presented->topViewController(), ScreenKeys::feedback));
        QCOMPARE(int(presented->modalPresentationStyle()), style);
        QCOMPARE(navigation->viewControllers().size(), 1);
    }

    void unknownKeyOpensNothing() {
        registerStandIns();
        auto navigation = showInWindow(new MainMenuViewController);
        ConsoleCapture console;
        menuOf(*navigation)->menuItemClicked({QStringLiteral("practice_title"), {}, {}, 0});
        // Once from the tap hook, once from the dispatch.
        QCOMPARE(console.lines(), (QStringList{"\"unknown menu\"", "\"unknown menu\""}));
        QCOMPARE(navigation->viewControllers().size(), 1);
    }

    // A menu outside any navigation makes the entry's screen but shows it nowhere, not even as a
    // window of its own, and lets it go.
    void withoutNavigationNothingIsShown() {
        registerStandIns();
        QPointer<ViewController> made;
        ScreenRegistry::shared().registerStandIn(ScreenKeys::settings, [&made] {
            made = new ViewController;
            return made.data();
        });
        const auto shownWindows = [] {
            QWidgetList shown = QApplication::topLevelWidgets();
            shown.removeIf([](const QWidget* window) { return !window->isVisible(); });
            return shown;
        };
        MainMenuViewController menu;
        menu.show();
        const QWidgetList windowsBefore = shownWindows();
        menu.openSettings();
        QVERIFY(made);
        QVERIFY(!made->isVisible());
        QCOMPARE(shownWindows(), windowsBefore);
        QTRY_VERIFY(!made);
        registerStandIns();
    }

    void cellReportsTapsOnlyWithAnEntry() {
        MenuItemCell cell;
        QSignalSpy taps(&cell, &MenuItemCell::menuItemClicked);
        cell.didTapMenuItem(); // no entry
        QCOMPARE(taps.count(), 0);
        cell.configure({QStringLiteral("exam_title"), {}, {}, 2});
        cell.onMenuItemClicked();
        cell.clickOnContainer();
        QCOMPARE(taps.count(), 2);
        // A menu gone before its cell hears nothing and nothing breaks.
        auto menu = std::make_unique<MainMenuViewController>();
        connect(&cell, &MenuItemCell::menuItemClicked, menu.get(),
                &MainMenuViewController::menuItemClicked);
        menu.reset();
        cell.didTapMenuItem();
        QCOMPARE(taps.count(), 3);
    }

    void reviewIsRequestedOnce() {
        {
            auto navigation = showInWindow(new MainMenuViewController);
            // Asked, and written to the settings, once the menu's first frame is up.
            QCOMPARE(StoreReview::requestCount(), 0);
            QTRY_COMPARE(StoreReview::requestCount(), 1);
            QVERIFY(reviewDialogDisplayedKey().value());
        }
        auto again = showInWindow(new MainMenuViewController);
        // The rows below the fold make their cards at the same moment as the review is asked.
        QTRY_VERIFY(!rowsOf(menuOf(*again)).last()->isCardHeld());
        QCOMPARE(StoreReview::requestCount(), 1);
        QVERIFY(reviewDialogDisplayedKey().value());
    }

    // The first frame holds the rows the window can show, each with its card; the rows past the
    // window's height hold theirs until that frame is up, keeping their room, and then work as
    // the others do.
    void rowsBelowTheFoldMakeTheirCardsAfterTheFirstFrame_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("onScreen"); // the window shown before the menu loads
        QTest::addColumn<int>("withCards");
        QTest::newRow("320 x 568") << QSize(320, 568) << false << 5;
        QTest::newRow("390 x 844") << QSize(390, 844) << false << 7;
        QTest::newRow("taller than every row") << QSize(430, 1300) << false << 9;
        QTest::newRow("pushed on a window on the screen") << QSize(320, 568) << true << 9;
    }
    void rowsBelowTheFoldMakeTheirCardsAfterTheFirstFrame() {
        QFETCH(QSize, window);
        QFETCH(bool, onScreen);
        QFETCH(int, withCards);
        NavigationController navigation;
        navigation.resize(window);
        if (onScreen) {
            navigation.setViewControllers({new ViewController}, false);
            navigation.show();
            QVERIFY(QTest::qWaitForWindowExposed(&navigation));
        }
        auto* menu = new MainMenuViewController;
        navigation.setViewControllers({menu}, false);
        navigation.show();
        const QList<MenuItemCell*> rows = rowsOf(menu);
        QCOMPARE(rows.size(), 9);
        auto* table = child<RowTable>(menu, "tableView");
        const QRect shown(QPoint(), table->viewport()->size());
        for (int r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows.at(r)->isCardHeld(), r >= withCards);
            QCOMPARE(rows.at(r)->height(), MenuItemCell::rowHeight);
            if (rows.at(r)->isCardHeld())
                QVERIFY(!QRect(rows.at(r)->mapTo(table->viewport(), QPoint()), rows.at(r)->size())
                             .intersects(shown));
        }
        QTRY_VERIFY(std::none_of(rows.cbegin(), rows.cend(),
                                 [](const MenuItemCell* row) { return row->isCardHeld(); }));
        MenuItemCell* last = rows.last();
        QCOMPARE(child<QWidget>(last, "container")->geometry(),
                 last->rect().marginsRemoved(cardInset));
        QVERIFY(child<QWidget>(last, "container")->isVisible());
        QCOMPARE(child<QLabel>(last, "titleLabel")->text(), QStringLiteral("Feedback"));
        QSignalSpy taps(last, &MenuItemCell::menuItemClicked);
        QTest::mouseClick(ripple(last), Qt::LeftButton);
        QCOMPARE(taps.count(), 1);
    }

    void textsStayInTheLanguageTheMenuWasBuiltIn() {
        registerStandIns();
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        auto navigation = showInWindow(new MainMenuViewController);
        MainMenuViewController* menu = menuOf(*navigation);
        QCOMPARE(child<QLabel>(menuCell(menu, "setting_title"), "titleLabel")->text(),
                 QStringLiteral("Configuración"));

        Localizer::setCurrentLanguage(QStringLiteral("en"));
        menu->openSettings();
        navigation->pop(false);
        QCOMPARE(child<QLabel>(menuCell(menu, "setting_title"), "titleLabel")->text(),
                 QStringLiteral("Configuración"));
    }

private:
    std::unique_ptr<ShellEnvironment> env;
};

QTEST_MAIN(TestMainMenu)
#include "tst_main_menu.moc"
