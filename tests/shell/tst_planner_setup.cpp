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
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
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

// The days the calendar draws marked, read from its picture: cells filled with the selection
// colour beside their number.
QList<QDate> markedDays(CalendarView* calendar) {
    auto* table = calendar->calendar()->findChild<QTableView*>();
    const QImage picture = table->viewport()->grab().toImage();
    const QPalette& colours = table->palette();
    const QList<QColor> marks{colours.color(QPalette::Active, QPalette::Highlight),
                              colours.color(QPalette::Inactive, QPalette::Highlight)};
    const QDate shown(calendar->calendar()->yearShown(), calendar->calendar()->monthShown(), 1);
    QList<QDate> marked;
    QAbstractItemModel* model = table->model();
    for (int row = 1; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = table->visualRect(index);
            const QPoint beside(cell.left() + 4, cell.center().y());
            if (!marks.contains(picture.pixelColor(beside * picture.devicePixelRatio())))
                continue;
            // Days of the months before and after share the first and last rows.
            const int day = index.data().toInt();
            QDate month = shown;
            if (row <= 2 && day > 20)
                month = shown.addMonths(-1);
            else if (row >= 4 && day < 15)
                month = shown.addMonths(1);
            marked.append(QDate(month.year(), month.month(), day));
        }
    }
    return marked;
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

    // Whatever the system's first day of the week, the calendar opens with no day marked, and
    // the day marked is always the day confirm stores: the one tapped, or moved to by the keys.
    void markedDayIsTheChosenOne_data() {
        QTest::addColumn<QString>("systemLocale");
        QTest::newRow("C (weeks from Monday)") << "C";
        QTest::newRow("es_ES") << "es_ES";
        QTest::newRow("en_GB") << "en_GB";
        QTest::newRow("en_US (weeks from Sunday)") << "en_US";
    }
    void markedDayIsTheChosenOne() {
        QFETCH(QString, systemLocale);
        const QLocale system;
        QLocale::setDefault(QLocale(systemLocale));
        const auto restore = qScopeGuard([system] { QLocale::setDefault(system); });
        auto* setup = openFromMenu();
        auto* calendar = child<CalendarView>(setup, "calendarView");
        QVERIFY(QTest::qWaitForWindowExposed(navigation()));
        QCOMPARE(markedDays(calendar), QList<QDate>{});

        const QDate today = QDate::currentDate();
        tapDay(calendar, today);
        QCOMPARE(markedDays(calendar), QList<QDate>{today});
        QCOMPARE(setup->selectedDate(), examMoment(today));

        auto* table = calendar->calendar()->findChild<QTableView*>();
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Down);
        const QDate moved = today.addDays(8);
        QCOMPARE(markedDays(calendar), QList<QDate>{moved});
        QTest::mouseClick(child<QPushButton>(setup, "confirmButton"), Qt::LeftButton);
        QCOMPARE(examDateKey().value(), examMoment(moved));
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
        auto* setup = openFromCountdown(stored);
        QVERIFY(!setup->selectedDate());
        QVERIFY(!child<QPushButton>(setup, "confirmButton")->isEnabled());
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
        QCOMPARE(examDateKey().value(), stored);
    }

    // A year typed into the calendar goes no further than the days the countdown counts to: a
    // day confirmed there shows on the countdown, a day beyond cannot be chosen, and the date
    // stored before stays.
    void farYearTypedInTheCalendar_data() {
        QTest::addColumn<int>("years"); // from this year
        QTest::newRow("a century and more ahead") << 104;
        QTest::newRow("a century and a half back") << -150;
    }
    void farYearTypedInTheCalendar() {
        QFETCH(int, years);
        const QDateTime stored = examMoment(QDate::currentDate().addDays(2));
        auto* setup = openFromCountdown(stored);
        const QStringList below = stackClasses();
        QVERIFY(QTest::qWaitForWindowExposed(navigation()));
        QCalendarWidget* calendar = child<CalendarView>(setup, "calendarView")->calendar();
        QTest::mouseClick(calendar->findChild<QToolButton*>("qt_calendar_yearbutton"),
                          Qt::LeftButton);
        auto* yearField = calendar->findChild<QSpinBox*>("qt_calendar_yearedit");
        QTRY_VERIFY(yearField->isVisible());
        QTest::keyClick(yearField, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(yearField, QString::number(QDate::currentDate().year() + years));
        QTest::keyClick(yearField, Qt::Key_Return);
        const ExamDateRange range = examDateRange();
        QVERIFY(calendar->yearShown() >= range.first.year());
        QVERIFY(calendar->yearShown() <= range.last.year());

        const QDate day(calendar->yearShown(), 12, 22);
        tapDay(child<CalendarView>(setup, "calendarView"), day);
        QTest::mouseClick(child<QPushButton>(setup, "confirmButton"), Qt::LeftButton);
        if (!range.contains(day)) {
            QVERIFY(!setup->selectedDate());
            QCOMPARE(examDateKey().value(), stored);
            QCOMPARE(stackClasses(), below);
            return;
        }
        QCOMPARE(examDateKey().value(), examMoment(day));
        auto* countdown = top<PlannerExamViewController>();
        QVERIFY(countdown);
        QCOMPARE(child<QLabel>(countdown, "selectedDateLabel")->text(),
                 day.toString(QStringLiteral("MM/dd/yyyy")));
    }

private:
    // The date choice opened by the countdown's edit control, with `stored` as the exam date.
    PlannerSetupViewController* openFromCountdown(const QDateTime& stored) {
        examDateKey().set(stored);
        show(new MainMenuViewController);
        push(ScreenRegistry::shared().instantiate(ScreenKeys::plannerCountdown));
        return push(ScreenRegistry::shared().instantiate<PlannerSetupViewController>(
            ScreenKeys::plannerSetup));
    }
    PlannerSetupViewController* openFromMenu() {
        show(new MainMenuViewController);
        return push(ScreenRegistry::shared().instantiate<PlannerSetupViewController>(
            ScreenKeys::plannerSetup));
    }
};

QTEST_MAIN(TestPlannerSetup)
#include "tst_planner_setup.moc"
