#include "ScreenTest.h"
#include "ShellTesting.h"

#include "Scenario.h"
#include "UnreadableProgress.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/AppColors.h"
#include "platform/Animations.h"
#include "shell/FlippingLabel.h"
#include "shell/PlannerCounting.h"
#include "shell/PlannerExamViewController.h"
#include "shell/PlannerSetupViewController.h"
#include "shell/QuestionsProgressView.h"
#include "shell/Screens.h"
#include "store/ProgressRecords.h"
#include "store/SettingsKeys.h"

#include <QAbstractAnimation>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(CountdownDigits)
Q_DECLARE_METATYPE(std::optional<PracticeMode>)

namespace {
std::optional<PracticeMode> openedMode;

void markPracticed(std::initializer_list<int> ids) {
    for (int id : ids)
        writeQuestionState(id, [](PracticeQuestionState& state) { state.practiced = true; });
}

void storeExamIn(int days) {
    examDateKey().set(examMoment(QDate::currentDate().addDays(days)));
}

QString labelText(const QObject* screen, const char* name) {
    return child<QLabel>(screen, name)->text();
}
} // namespace

class TestPlannerCountdown : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        ScreenRegistry& registry = ScreenRegistry::shared();
        registerShellScreens(registry);
        registry.registerStandIn(ScreenKeys::mainMenu);
        registry.registerStandIn(ScreenKeys::practicePager,
                                 ScreenRegistry::FactoryWith<PracticeMode>([](PracticeMode mode) {
                                     openedMode = mode;
                                     return new ViewController;
                                 }));
    }
    void init() {
        ScreenTest::init();
        openedMode.reset();
    }

    void digits_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<CountdownDigits>("digits");
        QTest::newRow("past") << -3 << CountdownDigits{"0", "0", "0"};
        QTest::newRow("0") << 0 << CountdownDigits{"0", "0", "0"};
        QTest::newRow("7") << 7 << CountdownDigits{{}, "0", "7"};
        QTest::newRow("42") << 42 << CountdownDigits{{}, "4", "2"};
        QTest::newRow("100") << 100 << CountdownDigits{"1", "0", "0"};
        QTest::newRow("365") << 365 << CountdownDigits{"3", "6", "5"};
        QTest::newRow("1234") << 1234 << CountdownDigits{"12", "3", "4"};
    }
    void digits() {
        QFETCH(int, days);
        QFETCH(CountdownDigits, digits);
        QCOMPARE(countdownDigits(days), digits);
    }

    void daysLeft_data() {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("examInDays");
        QTest::addColumn<int>("left");
        const QDateTime morning(QDate(2026, 3, 10), QTime(9, 30));
        const QDateTime lateNight(QDate(2026, 3, 10), QTime(23, 59, 59));
        QTest::newRow("today") << morning << 0 << 0;
        QTest::newRow("tomorrow") << morning << 1 << 1;
        QTest::newRow("tomorrow, late at night") << lateNight << 1 << 1;
        QTest::newRow("in a week") << morning << 7 << 7;
        QTest::newRow("yesterday") << morning << -1 << 0;
        QTest::newRow("three days ago") << morning << -3 << -2;
    }
    void daysLeft() {
        QFETCH(QDateTime, now);
        QFETCH(int, examInDays);
        QFETCH(int, left);
        QCOMPARE(::daysLeft(now, examMoment(now.date().addDays(examInDays))), left);
    }

    // Days beyond the range of an int are counted as the most an int holds, never wrapped.
    void daysLeftSaturates() {
        const QDateTime now(QDate(2026, 3, 10), QTime(9, 30));
        QCOMPARE(::daysLeft(now, examMoment(now.date().addDays(10'000'000'000))),
                 std::numeric_limits<int>::max());
        QCOMPARE(::daysLeft(now, examMoment(now.date().addDays(-10'000'000'000))),
                 std::numeric_limits<int>::min());
    }

    void perDayAndShare_data() {
        QTest::addColumn<int>("practised");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("perDay");
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("percent");
        // A day's figure is rounded up: following it covers the bank by the exam.
        QTest::newRow("0 of 400, 30 days") << 0 << 30 << 14 << 0.0 << 0;
        QTest::newRow("10, 7 days") << 10 << 7 << 56 << 0.025 << 2;
        QTest::newRow("100, 30 days: exact") << 100 << 30 << 10 << 0.25 << 25;
        QTest::newRow("372 left, 7 days") << 28 << 7 << 54 << 0.07 << 7;
        QTest::newRow("372 left, 25 days") << 28 << 25 << 15 << 0.07 << 7;
        QTest::newRow("372 left, 913 days") << 28 << 913 << 1 << 0.07 << 7;
        QTest::newRow("399, 2 days") << 399 << 2 << 1 << 0.9975 << 99;
        QTest::newRow("the whole bank, 5 days") << 400 << 5 << 0 << 1.0 << 100;
        QTest::newRow("more than the bank") << 450 << 5 << 0 << 1.0 << 100;
        QTest::newRow("exam day") << 28 << 0 << 0 << 0.07 << 7;
        QTest::newRow("after the exam") << 28 << -3 << 0 << 0.07 << 7;
    }
    void perDayAndShare() {
        QFETCH(int, practised);
        QFETCH(int, days);
        QFETCH(int, perDay);
        QFETCH(double, share);
        QFETCH(int, percent);
        QCOMPARE(questionsPerDay(practised, days), perDay);
        QCOMPARE(practisedShare(practised), share);
        QCOMPARE(practisedPercent(practised), percent);
    }

    void showsTheStoredExam_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("digits"); // "" for a hidden label
        QTest::addColumn<QString>("perDay");
        QTest::newRow("in 42 days") << 42 << QStringList{"", "4", "2"} << "10";
        QTest::newRow("in 365 days") << 365 << QStringList{"3", "6", "5"} << "2";
        QTest::newRow("in 1234 days") << 1234 << QStringList{"12", "3", "4"} << "1";
        QTest::newRow("tomorrow") << 1 << QStringList{"", "0", "1"} << "396";
        // From exam day on the digits read 0 and no day is left to practise in, but what the
        // learner has practised still shows.
        QTest::newRow("today") << 0 << QStringList{"0", "0", "0"} << "0";
        QTest::newRow("a past day") << -4 << QStringList{"0", "0", "0"} << "0";
    }
    void showsTheStoredExam() {
        QFETCH(int, days);
        QFETCH(QStringList, digits);
        QFETCH(QString, perDay);
        markPracticed({501, 502, 503, 563});
        storeExamIn(days);
        auto* screen = openCountdown();
        const QDate day = QDate::currentDate().addDays(days);
        QCOMPARE(labelText(screen, "selectedDateLabel"), day.toString("MM/dd/yyyy"));
        const char* names[] = {"dayslabel", "daysLabel2", "daysLabel3"};
        for (int i = 0; i < 3; ++i) {
            auto* digit = child<FlippingLabel>(screen, names[i]);
            QCOMPARE(digit->isVisible() ? digit->text() : QString(), digits.at(i));
        }
        QCOMPARE(labelText(screen, "practicedLabel"), QStringLiteral("4"));
        QCOMPARE(labelText(screen, "questionPerDayLabel"), perDay);
        QCOMPARE(labelText(screen, "totalLabel"), QStringLiteral("/400"));
        auto* bar = child<QuestionsProgressView>(screen, "progressBar");
        QCOMPARE(bar->progress(0), 0.01);
        QCOMPARE(bar->percentageLabel()->text(), QStringLiteral("1%"));
    }

    void barShowsThePractisedShare() {
        markPracticed({501, 502, 503, 504});
        storeExamIn(10);
        auto* screen = openCountdown();
        auto* bar = child<QuestionsProgressView>(screen, "progressBar");
        QCOMPARE(bar->sectionCount(), 2);
        QCOMPARE(bar->section(0)->color(), appColor(AppColor::PlannerPracticed));
        QCOMPARE(bar->section(1)->color(), appColor(AppColor::PlannerRemaining));
        QCOMPARE(bar->progress(0), 0.01);
        QCOMPARE(bar->progress(1), 0.99);
        QCOMPARE(bar->percentageLabel()->text(), QStringLiteral("1%"));
        QVERIFY(bar->titleLabel()->isHidden());
    }

    void countsOnlyTheCurrentLanguage() {
        markPracticed({501, 502});
        languageSelectedKey().set(QStringLiteral("es"));
        markPracticed({503});
        storeExamIn(30);
        auto* screen = openCountdown();
        QCOMPARE(screen->practicedCount(), 1);
        QCOMPARE(labelText(screen, "practicedLabel"), QStringLiteral("1"));
    }

    void countsOnlyQuestionsTheBankHas() {
        markPracticed({501, 999999}); // a row left from a question the bank no longer has
        storeExamIn(30);
        auto* screen = openCountdown();
        QCOMPARE(screen->practicedCount(), 1);
    }

    void unreadableProgressStillCountsDown_data() {
        QTest::addColumn<Unreadable>("unreadable");
        for (const auto& [name, how] : unreadableWays())
            QTest::newRow(qPrintable(name)) << how;
    }
    // The days still count down; in place of the practised figures, which would read as none
    // practised, the notice says the progress cannot be read. The file is left as it is, and once
    // it reads again the figures come back.
    void unreadableProgressStillCountsDown() {
        QFETCH(Unreadable, unreadable);
        markPracticed({501});
        storeExamIn(20);
        UnreadableProgress damaged(env->supportPath(), unreadable);
        ConsoleCapture console;
        auto* screen = openCountdown();
        QVERIFY(console.lines().contains(QStringLiteral("Issue with db")));
        QCOMPARE(labelText(screen, "daysLabel2"), QStringLiteral("2"));
        verifyUnreadableNotice(screen, "backButton");
        QVERIFY(!child<QLabel>(screen, "practicedLabel")->isVisible());
        QVERIFY(child<QWidget>(screen, "goPracticeBtn")->isVisible());
        QVERIFY(damaged.leftAsItWas());
        tap(child<QWidget>(screen, "backButton"));
        QTRY_COMPARE(stackClasses(), QStringList{"ViewController"});

        damaged.repair();
        screen = openCountdown();
        QVERIFY(!screen->findChild<QWidget*>(QStringLiteral("unreadableProgress")));
        QCOMPARE(labelText(screen, "practicedLabel"), QStringLiteral("1"));
        QVERIFY(child<QLabel>(screen, "practicedLabel")->isVisible());
    }

    void secondShowingFlipsOnlyWhatChanged() {
        storeExamIn(42);
        auto* screen = openCountdown();
        auto* tens = child<FlippingLabel>(screen, "daysLabel2");
        auto* units = child<FlippingLabel>(screen, "daysLabel3");
        Animations::setEnabled(true);
        screen->showExamDate();
        QVERIFY(!tens->flipAnimation() && !units->flipAnimation());
        storeExamIn(43);
        screen->showExamDate();
        QVERIFY(!tens->flipAnimation());
        QVERIFY(units->flipAnimation());
        QCOMPARE(units->text(), QStringLiteral("3"));
    }

    void waysOut_data() {
        QTest::addColumn<Scenario>("scenario");
        QTest::addColumn<std::optional<PracticeMode>>("mode");
        const QStringList base{"ViewController", "PlannerExamViewController"};
        QTest::newRow("practice button")
            << Scenario{{tapStep("goPracticeBtn"), base + QStringList{"ViewController"}}}
            << std::optional(PracticeMode::Practice);
        QTest::newRow("edit control, then back from the date choice")
            << Scenario{{tapStep("dateEditBtn"), base + QStringList{"PlannerSetupViewController"}},
                        {tapStep("backButton"), {"ViewController"}}}
            << std::optional<PracticeMode>();
        QTest::newRow("back control") << Scenario{{tapStep("backButton"), {"ViewController"}}}
                                      << std::optional<PracticeMode>();
        QTest::newRow("edge swipe")
            << Scenario{{dragStep("", {5, 400}, {250, 0}), {"ViewController"}}}
            << std::optional<PracticeMode>();
    }
    void waysOut() {
        QFETCH(Scenario, scenario);
        QFETCH(std::optional<PracticeMode>, mode);
        storeExamIn(5);
        openCountdown();
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
        QCOMPARE(openedMode, mode);
    }

private:
    // The countdown above a stand-in of the main menu.
    PlannerExamViewController* openCountdown() {
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        return push(ScreenRegistry::shared().instantiate<PlannerExamViewController>(
            ScreenKeys::plannerCountdown));
    }
};

QTEST_MAIN(TestPlannerCountdown)
#include "tst_planner_countdown.moc"
