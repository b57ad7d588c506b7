#include "ScreenTest.h"
#include "app/ScreenTour.h"
#include "frame/ScreenRegistry.h"
#include "practice/Screens.h"
#include "reference/Screens.h"
#include "shell/Screens.h"
#include "store/ExamHolder.h"

#include <QtTest>

#include <memory>

namespace {
constexpr ScreenKey plainNewScreen = ScreenKeys::inMain("PlainNewViewController");
constexpr ScreenKeyWith<int> newScreenWithValue{ScreenKeys::inMain("ValueNewViewController")};
} // namespace

// The memory benchmark's tour takes its screens from the registry: every screen the app registers
// is made on the tour, as the key it stands for, and a screen registered later cannot escape it.
class TestScreenTour : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        env->useBuiltBundle();
        ScreenRegistry& registry = ScreenRegistry::shared();
        registerShellScreens(registry);
        registerPracticeScreens(registry);
        registerReferenceScreens(registry);
    }
    void cleanup() {
        ExamHolder::shared().reset();
        ScreenTest::cleanup();
    }

    // Every stop makes a screen standing for its key; every screen registered is on the tour,
    // but for those another stop shows (the start screen under the tour, the question pages with
    // their pagers).
    void everyRegisteredScreenIsMade() {
        const QList<ScreenRegistry::Registered> screens = ScreenRegistry::shared().screens();
        QVERIFY(screens.size() > 20);
        QStringList toured;
        for (const ScreenTour::Stop& stop : ScreenTour::stops(screens, false)) {
            QVERIFY2(stop.make, qPrintable(stop.name + QStringLiteral(" has no way to be made")));
            std::unique_ptr<ViewController> screen(stop.make());
            QVERIFY2(screen, qPrintable(stop.name));
            QVERIFY2(ScreenRegistry::standsFor(screen.get(), stop.key), qPrintable(stop.name));
            toured << QLatin1String(stop.key.className);
        }
        QStringList left;
        for (const ScreenRegistry::Registered& screen : screens) {
            if (!toured.contains(QLatin1String(screen.key.className)))
                left << QLatin1String(screen.key.className);
        }
        QCOMPARE(left,
                 (QStringList{"SplashSelectStateViewController", "FeedbackViewController",
                              "PracticeQuestionViewController", "ExamQuestionViewController"}));
    }

    // The web form, which loads the web engine for good, is the last stop, and none without it.
    void webFormComesLast() {
        const QList<ScreenRegistry::Registered> screens = ScreenRegistry::shared().screens();
        const QList<ScreenTour::Stop> withWeb = ScreenTour::stops(screens, true);
        QVERIFY(withWeb.last().key == ScreenKeys::feedback);
        QVERIFY(withWeb.last().make);
        for (const ScreenTour::Stop& stop : ScreenTour::stops(screens, false))
            QVERIFY(!(stop.key == ScreenKeys::feedback));
    }

    // A new screen made from its key alone joins the tour by itself; one whose opener hands it a
    // value is a stop the tour cannot make, which the test above refuses.
    void newScreenJoinsTheTour() {
        ScreenRegistry registry;
        registry.registerScreen<ViewController>(plainNewScreen);
        registry.registerScreen(newScreenWithValue, ScreenRegistry::FactoryWith<int>(
                                                        [](int) { return new ViewController; }));
        const QList<ScreenTour::Stop> stops = ScreenTour::stops(registry.screens(), false);
        QCOMPARE(stops.size(), 2);
        QVERIFY(stops.at(0).key == plainNewScreen && stops.at(0).make);
        QVERIFY(stops.at(1).key == newScreenWithValue.key && !stops.at(1).make);
    }
};

QTEST_MAIN(TestScreenTour)
#include "tst_screen_tour.moc"
