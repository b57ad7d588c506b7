#include "ScreenFit.h"
#include "ScreenTest.h"

#include "frame/AppLook.h"
#include "frame/ScreenRegistry.h"
#include "platform/CalendarView.h"
#include "platform/Localizer.h"
#include "shell/PlannerCounting.h"
#include "shell/Screens.h"
#include "shell/SettingsViewController.h"
#include "store/ProgressRecords.h"
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QtTest>

// The start, onboarding, menu, settings, feedback and planner screens, every one the shell library
// registers, and the sheets they present, at the narrowest and the widest phone at the shortest
// phone's height, in both languages, with the real content and measured in the app's faces and
// stylesheet: no text is cut off, nothing reaches past the window's sides or out of its card or
// lies under a fixed bar, and what does not fit scrolls into view by drag and by wheel.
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
    ScreenRegistry& registry = ScreenRegistry::shared();
    if (screen.startsWith(QLatin1String("countdown"))) {
        loadQuestionStates();
        for (int id : {501, 502, 503})
            writeQuestionState(id, [](PracticeQuestionState& state) { state.practiced = true; });
        const int days = screen.endsWith(QLatin1String("exam day")) ? 0 : 1234;
        examDateKey().set(examMoment(QDate::currentDate().addDays(days)));
        return push(registry.instantiate(ScreenKeys::plannerCountdown));
    }
    if (screen.startsWith(QLatin1String("settings"))) {
        stateSelectedKey().set(QStringLiteral("DISTRICT COLUMBIA")); // the longest name
        auto* settings = push(registry.instantiate<SettingsViewController>(ScreenKeys::settings));
        if (screen == QLatin1String("settings"))
            return settings;
        if (screen == QLatin1String("settings, state sheet"))
            settings->showStateSelection();
        else if (screen == QLatin1String("settings, language sheet"))
            settings->showLanguageSelection();
        else if (screen == QLatin1String("settings, share sheet"))
            settings->shareApp();
        return settings->presentedViewController();
    }
    if (const std::optional<ScreenKey> key = plainScreen(registry.screens(), screen))
        return push(registry.instantiate(*key));
    return nullptr;
}

void TestShellScreenWidths::fits_data() {
    const QHash<QString, QStringList> looks{
        // The start screen shows the first onboarding page or the menu at once, measured in
        // their looks.
        {"SplashSelectStateViewController", {}},
        {"PlannerExamViewController", {"countdown, 1234 days", "countdown, exam day"}},
        {"SettingsViewController",
         {"settings", "settings, state sheet", "settings, language sheet",
          "settings, share sheet"}},
        // The web form is measured over the menu where its page is read (tst_feedback).
        {"FeedbackViewController", {}}};
    addFitRows(screenLooks(ScreenRegistry::shared().screens(), looks), shortPhoneSizes());
}

void TestShellScreenWidths::fits() {
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    Localizer::setCurrentLanguage(language);
    languageSelectedKey().set(language);
    show(new ViewController);
    navigation()->resize(size);
    ViewController* shown = open(screen);
    QVERIFY2(shown, qPrintable(screen + QStringLiteral(": no way to open it; give it its looks")));
    const QStringList clipped = clippedOnceLaidOut(navigation(), shown, size.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList stuck = stuckScrollAreas(navigation());
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(QStringLiteral("; "))));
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
    ViewController* setup = push(ScreenRegistry::shared().instantiate(ScreenKeys::plannerSetup));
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
