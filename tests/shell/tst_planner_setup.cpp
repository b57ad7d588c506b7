#include "ScreenTest.h"

#include "Scenario.h"
#include "frame/ScreenRegistry.h"
#include "platform/CalendarView.h"
#include "shell/FlippingLabel.h"
#include "shell/MainMenuViewController.h"
#include "shell/PlannerCounting.h"
#include "shell/PlannerExamViewController.h"
#include "shell/PlannerSetupViewController.h"
#include "shell/Screens.h"
#include "store/SettingsKeys.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {
// Taps the day on the calendar as a learner would, turning to its month first.
void tapDay(CalendarView* calendar, QDate day) {
    calendar->calendar()->setCurrentPage(day.year(), day.month());
    auto* table = calendar->calendar()->findChild<QTableView*>();
    QAbstractItemModel* model = table->model();
    // Row 0 names the weekdays. Days of the months before (23 on) and after (up to 14) share the
    // grid, so a day from the 15th on is the last cell with its number, an earlier one the first.
    QModelIndex cell;
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toInt() == day.day() && (!cell.isValid() || day.day() >= 15))
                cell = index;
        }
    }
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
}
} // namespace

class TestPlannerSetup : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        registerShellScreens(ScreenRegistry::shared());
    }

    void confirmWithoutASelectionDoesNothing() {
        auto* setup = openFromMenu();
        auto* confirm = child<QPushButton>(setup, "confirmButton");
        QVERIFY(!confirm->isEnabled());
        QTest::mouseClick(confirm, Qt::LeftButton);
        setup->onConfirmClicked();
        QVERIFY(!examDateKey().value());
        QCOMPARE(stackClasses(),
                 QStringList({"MainMenuViewController", "PlannerSetupViewController"}));
    }

    void confirmStoresTheLastDayTapped_data() {
        QTest::addColumn<QList<int>>("tapped"); // days from today
        QTest::addColumn<QStringList>("digits");
        QTest::newRow("tomorrow") << QList<int>{1} << QStringList{"0", "1"};
        QTest::newRow("several days, the last counts")
            << QList<int>{3, 20, 7} << QStringList{"0", "7"};
        QTest::newRow("today") << QList<int>{0} << QStringList{"0", "0"};
        QTest::newRow("a past day") << QList<int>{-2} << QStringList{"0", "0"};
    }
    void confirmStoresTheLastDayTapped() {
        QFETCH(QList<int>, tapped);
        QFETCH(QStringList, digits);
        auto* setup = openFromMenu();
        for (int days : tapped)
            tapDay(child<CalendarView>(setup, "calendarView"), QDate::currentDate().addDays(days));
        const QDate last = QDate::currentDate().addDays(tapped.last());
        QCOMPARE(setup->selectedDate(), examMoment(last));
        QTest::mouseClick(child<QPushButton>(setup, "confirmButton"), Qt::LeftButton);
        QCOMPARE(examDateKey().value(), examMoment(last));
        QCOMPARE(stackClasses(),
                 QStringList({"MainMenuViewController", "PlannerSetupViewController",
                              "PlannerExamViewController"}));
        auto* countdown = top<PlannerExamViewController>();
        QCOMPARE((QStringList{child<FlippingLabel>(countdown, "daysLabel2")->text(),
                              child<FlippingLabel>(countdown, "daysLabel3")->text()}),
                 digits);
    }

    void mainMenuOpensThePlanner_data() {
        QTest::addColumn<bool>("dateStored");
        QTest::addColumn<QString>("opened");
        QTest::newRow("no date yet") << false << "PlannerSetupViewController";
        QTest::newRow("a date, even a past one") << true << "PlannerExamViewController";
    }
    void mainMenuOpensThePlanner() {
        QFETCH(bool, dateStored);
        QFETCH(QString, opened);
        if (dateStored)
            examDateKey().set(examMoment(QDate::currentDate().addDays(-3)));
        auto* menu = new MainMenuViewController;
        show(menu);
        menu->openExamPlanner();
        QCOMPARE(stackClasses(), QStringList({"MainMenuViewController", opened}));
    }

    // Opened again from the countdown: no day chosen although one is stored, and every way back
    // leads to the main menu, past the countdown.
    void fromTheCountdown_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::newRow("back control")
            << Scenario{{tapStep("backButton"), {"MainMenuViewController"}}};
        QTest::newRow("edge swipe")
            << Scenario{{dragStep("", {5, 400}, {280, 0}), {"MainMenuViewController"}}};
    }
    void fromTheCountdown() {
        QFETCH(Scenario, scenario);
        const auto stored = examMoment(QDate::currentDate().addDays(9));
        examDateKey().set(stored);
        show(new MainMenuViewController);
        push(ScreenRegistry::shared().instantiate(ScreenKeys::plannerCountdown));
        auto* setup = push(ScreenRegistry::shared().instantiate<PlannerSetupViewController>(
            ScreenKeys::plannerSetup));
        QVERIFY(!setup->selectedDate());
        QVERIFY(!child<QPushButton>(setup, "confirmButton")->isEnabled());
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
        QCOMPARE(examDateKey().value(), stored);
    }

private:
    PlannerSetupViewController* openFromMenu() {
        show(new MainMenuViewController);
        return push(ScreenRegistry::shared().instantiate<PlannerSetupViewController>(
            ScreenKeys::plannerSetup));
    }
};

QTEST_MAIN(TestPlannerSetup)
#include "tst_planner_setup.moc"
