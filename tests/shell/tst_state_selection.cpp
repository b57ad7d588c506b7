#include "ShellTesting.h"

#include "frame/views/ButtonIconRight.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "shell/LanguageSelectionViewController.h"
#include "shell/MainMenuViewController.h"
#include "shell/StateSelectionViewController.h"
#include "store/SettingsKeys.h"

#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>

namespace {
QStringList shownTitles(const StateSelectionViewController& screen) {
    QStringList titles;
    const QAbstractItemModel* model = screen.tableView2->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles.append(model->index(row, 0).data().toString());
    return titles;
}

// Taps the row at `row` at `offset` from the left edge of the row, halfway down.
void tapRow(StateSelectionViewController& screen, int row, int offset) {
    const QRect rect = screen.tableView2->visualRect(screen.tableView2->model()->index(row, 0));
    QTest::mouseClick(screen.tableView2->viewport(), Qt::LeftButton, {},
                      QPoint(rect.left() + offset, rect.center().y()));
}
} // namespace

class TestStateSelection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { env = std::make_unique<ShellEnvironment>(); }
    void init() { env->reset(); }
    void cleanupTestCase() { env.reset(); }

    void listsEveryStateInTableOrder() {
        StateSelectionViewController screen;
        screen.loadViewIfNeeded();
        const QStringList all{"Alaska", "New Jersey", "Oregon"};
        QCOMPARE(shownTitles(screen), all);
        QCOMPARE(screen.viewModel.states.size(), 3);
        QCOMPARE(screen.filteredData.size(), 3);
        QCOMPARE(screen.tableView2->visualRect(screen.tableView2->model()->index(0, 0)).height(),
                 StateSelectionCell::rowHeight);
    }

    void searchFiltersByContainedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("empty") << "" << QStringList{"Alaska", "New Jersey", "Oregon"};
        QTest::newRow("lower case") << "alaska" << QStringList{"Alaska"};
        QTest::newRow("upper case") << "ALAS" << QStringList{"Alaska"};
        QTest::newRow("middle") << "jers" << QStringList{"New Jersey"};
        QTest::newRow("several, in order") << "e" << QStringList{"New Jersey", "Oregon"};
        QTest::newRow("space counts") << "w j" << QStringList{"New Jersey"};
        QTest::newRow("accent counts") << "oregón" << QStringList{};
        QTest::newRow("nothing") << "texas" << QStringList{};
    }
    void searchFiltersByContainedText() {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        StateSelectionViewController screen;
        screen.loadViewIfNeeded();
        screen.searchBar->setText(QStringLiteral("x"));
        screen.searchBar->setText(text);
        QCOMPARE(shownTitles(screen), titles);
        QCOMPARE(screen.viewModel.filteredData.size(), titles.size());
        QCOMPARE(screen.viewModel.states.size(), 3);
    }

    void cancelEndsEditingAndKeepsTheFilter() {
        auto navigation = showInWindow(StateSelectionViewController::instantiate());
        auto* screen = qobject_cast<StateSelectionViewController*>(navigation->topViewController());
        navigation->activateWindow();
        screen->searchBar->setFocus();
        QTRY_VERIFY(screen->cancelButton()->isVisible());
        QTest::keyClicks(screen->searchBar, QStringLiteral("new"));
        QCOMPARE(shownTitles(*screen), QStringList{"New Jersey"});
        QTest::mouseClick(screen->cancelButton(), Qt::LeftButton);
        QVERIFY(!screen->cancelButton()->isVisible());
        QVERIFY(!screen->searchBar->hasFocus());
        QCOMPARE(screen->searchBar->text(), QStringLiteral("new"));
        QCOMPARE(shownTitles(*screen), QStringList{"New Jersey"});
    }

    void tappingAStateStoresItAndOpensTheMenu() {
        auto navigation = showInWindow(StateSelectionViewController::instantiate());
        auto* screen = qobject_cast<StateSelectionViewController*>(navigation->topViewController());
        screen->searchBar->setText(QStringLiteral("e"));
        tapRow(*screen, 1, 60); // OREGON
        QCOMPARE(stateSelectedKey().value(), QStringLiteral("OREGON"));
        QCOMPARE(stateSelectedIndexKey().value(), 3);
        QVERIFY(qobject_cast<MainMenuViewController*>(navigation->topViewController()));
        QCOMPARE(navigation->viewControllers().size(), 2);

        // Back on the list, another choice overwrites both and opens another menu.
        navigation->pop(false);
        QCOMPARE(shownTitles(*screen), (QStringList{"New Jersey", "Oregon"}));
        tapRow(*screen, 0, 60);
        QCOMPARE(stateSelectedKey().value(), QStringLiteral("NEW JERSEY"));
        QCOMPARE(stateSelectedIndexKey().value(), 2);
        QCOMPARE(navigation->viewControllers().size(), 2);
    }

    void tapBesideTheCardChoosesNothing() {
        auto navigation = showInWindow(StateSelectionViewController::instantiate());
        auto* screen = qobject_cast<StateSelectionViewController*>(navigation->topViewController());
        tapRow(*screen, 0, 4); // in the row's margin, left of the card
        QVERIFY(!QSettings().contains(QStringLiteral("state_selected")));
        QCOMPARE(navigation->viewControllers().size(), 1);
    }

    void cellWithoutDelegateOrStateDoesNothing() {
        StateSelectionCell cell;
        cell.clickOnContainer(State(1, QStringLiteral("ALASKA"), 5, 4)); // no delegate
        {
            StateSelectionViewController screen;
            cell.setDelegate(&screen);
            cell.clickOnContainer(std::nullopt);
        }
        cell.clickOnContainer(State(1, QStringLiteral("ALASKA"), 5, 4)); // delegate gone
        QVERIFY(!QSettings().contains(QStringLiteral("state_selected")));
    }

    void unreadableDatabaseLeavesTheListEmpty() {
        const QString path = env->bundlePath() + QStringLiteral("/rok_exam.db");
        QFile::remove(path);
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();

        ConsoleCapture console;
        StateSelectionViewController screen;
        screen.loadViewIfNeeded();
        QVERIFY(console.lines().contains(
            QStringLiteral("StateSelectionViewModel:setupData: Issue with db")));
        QCOMPARE(screen.tableView2->model()->rowCount(), 0);
        QVERIFY(screen.viewModel.states.isEmpty());

        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_DB), path));
    }

    void languageChoiceStoresBoth_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << "en";
        QTest::newRow("es") << "es";
    }
    void languageChoiceStoresBoth() {
        QFETCH(QString, code);
        LanguageSelectionViewModel().selectLanguage(code);
        QCOMPARE(languageSelectedKey().value(), code);
        QVERIFY(languageSelectedFlagKey().value());
        QCOMPARE(Localizer::currentLanguage(), code);
    }

    void languageScreenButtonsChooseAndOpenTheMenu_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("code");
        QTest::newRow("english") << false << "en";
        QTest::newRow("spanish") << true << "es";
    }
    void languageScreenButtonsChooseAndOpenTheMenu() {
        QFETCH(bool, spanish);
        QFETCH(QString, code);
        auto navigation = showInWindow(LanguageSelectionViewController::instantiate());
        auto* screen =
            qobject_cast<LanguageSelectionViewController*>(navigation->topViewController());
        QTest::mouseClick(spanish ? screen->btSpanish : screen->btEnglish, Qt::LeftButton);
        QCOMPARE(languageSelectedKey().value(), code);
        QCOMPARE(Localizer::currentLanguage(), code);
        QVERIFY(qobject_cast<MainMenuViewController*>(navigation->topViewController()));
    }

private:
    std::unique_ptr<ShellEnvironment> env;
};

QTEST_MAIN(TestStateSelection)
#include "tst_state_selection.moc"
