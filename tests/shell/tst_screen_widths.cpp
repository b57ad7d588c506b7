#include "ScreenFit.h"
#include "ScreenTest.h"

#include "frame/AppLook.h"
#include "frame/ScreenRegistry.h"
#include "platform/CalendarView.h"
#include "platform/Localizer.h"
#include "shell/PlannerCounting.h"
#include "shell/Screens.h"
#include "store/ProgressRecords.h"
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QtTest>

// The start, onboarding, menu, settings and planner screens at the narrowest and the widest
// phone, in both languages, with the real content and measured in the app's faces and stylesheet:
// no text is cut off and nothing reaches past the window's sides or out of its card.
class TestShellScreenWidths : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fits_data();
    void fits();
    void dateChoiceKeepsTheMonthWhole_data();
    void dateChoiceKeepsTheMonthWhole();
    void countdownDigitsKeepClearOfTheirTileEdges_data();
    void countdownDigitsKeepClearOfTheirTileEdges();

private:
    ViewController* open(const QString& screen);
};

void TestShellScreenWidths::initTestCase() {
    ScreenTest::initTestCase();
    env->useBuiltBundle();
    loadFirstFonts();
    applyAppStyle(*qApp);
    ScreenRegistry& registry = ScreenRegistry::shared();
    registerShellScreens(registry);
    registry.registerStandIn(
        ScreenKeys::practicePager,
        ScreenRegistry::FactoryWith<PracticeMode>([](PracticeMode) { return new ViewController; }));
}

void TestShellScreenWidths::cleanup() {
    Localizer::setCurrentLanguage(QStringLiteral("en"));
    ScreenTest::cleanup();
}

ViewController* TestShellScreenWidths::open(const QString& screen) {
    const QHash<QString, ScreenKey> plain{
        {"onboarding 1", ScreenKeys::onboarding1},       {"onboarding 2", ScreenKeys::onboarding2},
        {"onboarding 3", ScreenKeys::onboarding3},       {"state list", ScreenKeys::stateList},
        {"language choice", ScreenKeys::languageChoice}, {"main menu", ScreenKeys::mainMenu},
        {"rating prompt", ScreenKeys::ratingPrompt},     {"settings", ScreenKeys::settings},
        {"date choice", ScreenKeys::plannerSetup}};
    if (screen == QLatin1String("settings"))
        stateSelectedKey().set(QStringLiteral("DISTRICT COLUMBIA")); // the longest name
    if (screen.startsWith(QLatin1String("countdown"))) {
        loadQuestionStates();
        for (int id : {501, 502, 503})
            writeQuestionState(id, [](PracticeQuestionState& state) { state.practiced = true; });
        const int days = screen.endsWith(QLatin1String("exam day")) ? 0 : 1234;
        examDateKey().set(examMoment(QDate::currentDate().addDays(days)));
        return push(ScreenRegistry::shared().instantiate(ScreenKeys::plannerCountdown));
    }
    return push(ScreenRegistry::shared().instantiate(plain.value(screen)));
}

void TestShellScreenWidths::fits_data() {
    addWidthRows({"onboarding 1", "onboarding 2", "onboarding 3", "state list", "language choice",
                  "main menu", "rating prompt", "settings", "date choice", "countdown, 1234 days",
                  "countdown, exam day"},
                 {320, 430});
}

void TestShellScreenWidths::fits() {
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(int, width);
    Localizer::setCurrentLanguage(language);
    languageSelectedKey().set(language);
    show(new ViewController);
    navigation()->resize(width, 844);
    ViewController* shown = open(screen);
    const QStringList clipped = clippedOnceLaidOut(navigation(), shown, width);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestShellScreenWidths::dateChoiceKeepsTheMonthWhole_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("es")})
        for (int width : {320, 390, 430})
            QTest::addRow("%s, %d", qPrintable(language), width) << language << width;
}

void TestShellScreenWidths::dateChoiceKeepsTheMonthWhole() {
    // Every month's page, the longest names included: the header fits and names the month whole.
    QFETCH(QString, language);
    QFETCH(int, width);
    Localizer::setCurrentLanguage(language);
    show(new ViewController);
    navigation()->resize(width, 844);
    ViewController* setup = open(QStringLiteral("date choice"));
    QVERIFY(clippedOnceLaidOut(navigation(), setup, width).isEmpty());
    QCalendarWidget* calendar = child<CalendarView>(setup, "calendarView")->calendar();
    for (int page = 1; page <= 12; ++page) {
        calendar->setCurrentPage(2026, page);
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(navigation());
        QVERIFY2(clipped.isEmpty(), qPrintable(QString::number(page) + QStringLiteral(": ") +
                                               clipped.join(QStringLiteral("; "))));
    }
}

void TestShellScreenWidths::countdownDigitsKeepClearOfTheirTileEdges_data() {
    QTest::addColumn<int>("days");
    QTest::newRow("365 days") << 365;
    QTest::newRow("1234 days") << 1234;
    QTest::newRow("12345 days") << 12345;
}

void TestShellScreenWidths::countdownDigitsKeepClearOfTheirTileEdges() {
    // The digits as drawn: white on the dark tile, with the tile's colour beside them on both
    // sides, also for the hundreds of 1,000 days and more.
    QFETCH(int, days);
    examDateKey().set(examMoment(QDate::currentDate().addDays(days)));
    show(new ViewController);
    navigation()->resize(320, 844);
    ViewController* countdown =
        push(ScreenRegistry::shared().instantiate(ScreenKeys::plannerCountdown));
    QVERIFY(QTest::qWaitForWindowExposed(navigation()));
    for (const char* name : {"dayslabel", "daysLabel2", "daysLabel3"}) {
        auto* tile = child<QLabel>(countdown, name);
        const QImage picture = tile->grab().toImage();
        const qreal scale = picture.devicePixelRatio();
        const QRect inside = tile->contentsRect();
        int left = inside.right();
        int right = inside.left();
        for (int x = inside.left(); x <= inside.right(); ++x) {
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                if (picture.pixelColor(QPointF(x, y).toPoint() * scale).lightness() > 200) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(left <= right, name); // something is drawn
        QVERIFY2(left - inside.left() >= 6, qPrintable(QStringLiteral("%1: digits from %2 of %3")
                                                           .arg(name)
                                                           .arg(left - inside.left())
                                                           .arg(inside.width())));
        QVERIFY2(inside.right() - right >= 6, qPrintable(QStringLiteral("%1: digits up to %2 of %3")
                                                             .arg(name)
                                                             .arg(right - inside.left())
                                                             .arg(inside.width())));
    }
}

QTEST_MAIN(TestShellScreenWidths)
#include "tst_screen_widths.moc"
