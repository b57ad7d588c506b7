#include "Scenario.h"
#include "ScreenTest.h"
#include "ShellTesting.h"

#include "frame/views/GradientBackgroundView.h"
#include "platform/Animations.h"
#include "platform/Localizer.h"
#include "platform/NamedColor.h"
#include "platform/NavigationController.h"
#include "shell/MainMenuViewController.h"
#include "shell/Onboarding1ViewController.h"
#include "shell/Onboarding2ViewController.h"
#include "shell/Onboarding3ViewController.h"
#include "shell/SplashSelectStateViewController.h"
#include "shell/StateSelectionViewController.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QAbstractAnimation>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {
template <class Screen> Screen* top(NavigationController& navigation) {
    return qobject_cast<Screen*>(navigation.topViewController());
}

QList<GradientBackgroundView*> gradients(OnboardingPageViewController* page) {
    return child<QWidget>(page, "topBgView")->findChildren<GradientBackgroundView*>();
}

// Where the screen on top of a window stood each time a widget of the window was painted, and
// whether it was finished then (an onboarding page with its gradient).
class FramePositions final : public QObject {
public:
    FramePositions() { qApp->installEventFilter(this); }
    QPointer<NavigationController> window;
    QList<int> xs;
    QList<bool> finished;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window && window->topViewController()) {
            xs.append(window->topViewController()->x());
            auto* page = qobject_cast<OnboardingPageViewController*>(window->topViewController());
            finished.append(page == nullptr || gradients(page).size() == 1);
        }
        return false;
    }
};
} // namespace

class TestOnboarding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { env = std::make_unique<ShellEnvironment>(); }
    void init() {
        env->reset();
        stateLimits().clear();
        Animations::setEnabled(false);
    }
    void cleanupTestCase() { env.reset(); }

    void firstLaunchOpensTheFirstPage() {
        auto navigation = showInWindow(new SplashSelectStateViewController);
        const auto stack = navigation->viewControllers();
        QCOMPARE(stack.size(), 2);
        QVERIFY(qobject_cast<SplashSelectStateViewController*>(stack.at(0)));
        QVERIFY(qobject_cast<Onboarding1ViewController*>(stack.at(1)));
        QVERIFY(stack.at(1)->isVisible());
        // Counted, a settings write, once the first frame is up.
        QCOMPARE(launchCounterKey().value(), 0);
        QTRY_COMPARE(launchCounterKey().value(), 1);
        QCOMPARE(stateLimits().size(), 51);
    }

    void laterLaunchOpensTheMainMenu() {
        languageSelectedFlagKey().set(true);
        launchCounterKey().set(4);
        auto navigation = showInWindow(new SplashSelectStateViewController);
        const auto stack = navigation->viewControllers();
        QCOMPARE(stack.size(), 2);
        QVERIFY(qobject_cast<MainMenuViewController*>(stack.at(1)));
        QVERIFY(stack.at(1)->isVisible());
        QTRY_COMPARE(launchCounterKey().value(), 5);
        QCOMPARE(stateLimits().value(QStringLiteral("NEW JERSEY")), QStringLiteral("0.01"));
    }

    // The start screen pushes the first screen before the window is on the screen: no slide, the
    // first frame already shows it in place and finished (the onboarding page's gradient too).
    void firstScreenStandsStillFromTheFirstFrame_data() {
        QTest::addColumn<bool>("returning");
        QTest::newRow("first launch: onboarding") << false;
        QTest::newRow("returning learner: the main menu") << true;
    }
    void firstScreenStandsStillFromTheFirstFrame() {
        QFETCH(bool, returning);
        languageSelectedFlagKey().set(returning);
        Animations::setEnabled(true);
        FramePositions frames;
        NavigationController navigation(new SplashSelectStateViewController);
        frames.window = &navigation;
        navigation.resize(390, 844);
        navigation.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigation));
        QTRY_VERIFY(!frames.xs.isEmpty());
        // Nothing is left to move it later.
        QVERIFY(navigation.findChildren<QAbstractAnimation*>().isEmpty());
        Animations::setEnabled(false);
        QCOMPARE(frames.xs, QList<int>(frames.xs.size(), 0));
        QCOMPARE(frames.finished, QList<bool>(frames.finished.size(), true));
        QCOMPARE(navigation.viewControllers().size(), 2);
        QVERIFY(returning ? top<MainMenuViewController>(navigation) != nullptr
                          : top<Onboarding1ViewController>(navigation) != nullptr);
        QVERIFY(!navigation.viewControllers().first()->isVisible()); // the start screen
    }

    void splashActionOpensAnotherFirstPage() {
        auto navigation = showInWindow(new SplashSelectStateViewController);
        auto* splash =
            qobject_cast<SplashSelectStateViewController*>(navigation->viewControllers().first());
        ViewController* first = navigation->topViewController();
        splash->openSelectStte();
        QCOMPARE(navigation->viewControllers().size(), 3);
        QVERIFY(top<Onboarding1ViewController>(*navigation) != first);
    }

    void languageChoiceWritesAndSwitches_data() {
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("buttonText");
        QTest::newRow("english") << false << "en"
                                 << "Select your state";
        QTest::newRow("spanish") << true << "es"
                                 << "Selecciona tu estado";
    }
    void languageChoiceWritesAndSwitches() {
        QFETCH(bool, spanish);
        QFETCH(QString, code);
        QFETCH(QString, buttonText);
        // Start from the other language, so that the switch shows.
        Localizer::setCurrentLanguage(spanish ? QStringLiteral("en") : QStringLiteral("es"));
        auto navigation = showInWindow(new SplashSelectStateViewController);
        QTest::mouseClick(child<QPushButton>(top<Onboarding1ViewController>(*navigation), "btNext"),
                          Qt::LeftButton);
        auto* page2 = top<Onboarding2ViewController>(*navigation);
        QVERIFY(page2);
        QTest::mouseClick(child<QPushButton>(page2, spanish ? "btSpanish" : "btEnglish"),
                          Qt::LeftButton);

        QCOMPARE(languageSelectedKey().value(), code);
        QVERIFY(languageSelectedFlagKey().value());
        QCOMPARE(Localizer::currentLanguage(), code);
        auto* page3 = top<Onboarding3ViewController>(*navigation);
        QVERIFY(page3);
        QCOMPARE(child<QPushButton>(page3, "btStates")->text(), buttonText);
        QCOMPARE(navigation->viewControllers().size(), 4);
    }

    void eachStateButtonTapOpensANewList() {
        auto navigation = showInWindow(new SplashSelectStateViewController);
        auto* page3 = Onboarding3ViewController::instantiate();
        navigation->push(page3, false);
        QTest::mouseClick(child<QPushButton>(page3, "btStates"), Qt::LeftButton);
        auto* first = top<StateSelectionViewController>(*navigation);
        QVERIFY(first);
        QCOMPARE(QSettings().value(QStringLiteral("should_show_onboarding")).toString(),
                 QStringLiteral("false"));

        navigation->pop(false);
        QTest::mouseClick(child<QPushButton>(page3, "btStates"), Qt::LeftButton);
        QVERIFY(top<StateSelectionViewController>(*navigation));
        QCOMPARE(navigation->viewControllers().size(), 4);
    }

    void withoutNavigationTheChoiceIsStillStored() {
        Onboarding2ViewController page;
        page.loadViewIfNeeded();
        page.chooseLanguage(QStringLiteral("es"));
        QCOMPARE(languageSelectedKey().value(), QStringLiteral("es"));
        QVERIFY(languageSelectedFlagKey().value());
    }

    // The window shows the page's gradient from its top colour to its bottom colour, and the
    // gradient follows the window's size.
    void gradientFillsThePage() {
        auto navigation = showInWindow(new SplashSelectStateViewController);
        auto* page = top<Onboarding1ViewController>(*navigation);
        QCOMPARE(gradients(page).size(), 1);
        const GradientBackgroundView* gradient = gradients(page).first();
        const QColor topColor = NamedColor::get(QStringLiteral("OnBoarding1Top"));
        const QColor bottomColor = NamedColor::get(QStringLiteral("OnBoarding1Bottom"));
        QCOMPARE(*gradient->startColor(), topColor);
        QCOMPARE(*gradient->endColor(), bottomColor);
        QCOMPARE(gradient->geometry(), child<QWidget>(page, "topBgView")->rect());
        // What the window paints at its left edge, beside the page's texts: the two colours at
        // the top and the foot.
        const QImage shown = navigation->grab().toImage();
        const auto near = [](QColor shown, QColor expected) {
            return qAbs(shown.red() - expected.red()) <= 4 &&
                   qAbs(shown.green() - expected.green()) <= 4 &&
                   qAbs(shown.blue() - expected.blue()) <= 4;
        };
        QVERIFY2(near(shown.pixelColor(2, 1), topColor), qPrintable(shown.pixelColor(2, 1).name()));
        const QPoint foot(2, shown.height() - 2);
        QVERIFY2(near(shown.pixelColor(foot), bottomColor),
                 qPrintable(shown.pixelColor(foot).name()));
        // It follows the window.
        navigation->resize(500, 900);
        QCOMPARE(gradient->geometry(), child<QWidget>(page, "topBgView")->rect());
    }

    void missingGradientColorIsBlue() {
        const QString colours = env->bundlePath() + QStringLiteral("/colors.json");
        QFile::remove(colours);
        QFile file(colours);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"OnBoarding2Bottom\": \"#6FD0BD\"}");
        file.close();
        NamedColor::reload();

        Onboarding2ViewController page;
        page.resize(390, 844);
        page.loadViewIfNeeded();
        page.paintGradient();
        const GradientBackgroundView* gradient = gradients(&page).first();
        QCOMPARE(*gradient->startColor(), QColor(Qt::blue));
        QCOMPARE(*gradient->endColor(), QColor(QStringLiteral("#6FD0BD")));

        QFile::remove(colours);
        QFile::link(QStringLiteral(BUNDLE_RESOURCES_DIR) + QStringLiteral("/colors.json"), colours);
        NamedColor::reload();
    }

    void edgeSwipeNeverLeadsToTheStart_data() {
        QTest::addColumn<bool>("returning");
        QTest::addColumn<int>("pushed"); // 1: the second onboarding page; 2: list and menu
        QTest::addColumn<int>("popped"); // screens the swipe takes away
        QTest::newRow("later launch: the main menu") << true << 0 << 0;
        QTest::newRow("first launch: the first onboarding page") << false << 0 << 0;
        QTest::newRow("first launch: the menu after the state list") << false << 2 << 0;
        QTest::newRow("second onboarding page goes back one") << false << 1 << 1;
    }
    void edgeSwipeNeverLeadsToTheStart() {
        QFETCH(bool, returning);
        QFETCH(int, pushed);
        QFETCH(int, popped);
        languageSelectedFlagKey().set(returning);
        auto navigation = showInWindow(new SplashSelectStateViewController);
        if (pushed == 1)
            QTest::mouseClick(
                child<QPushButton>(top<Onboarding1ViewController>(*navigation), "btNext"),
                Qt::LeftButton);
        if (pushed == 2) {
            navigation->push(StateSelectionViewController::instantiate(), false);
            navigation->push(new MainMenuViewController, false);
        }
        const auto before = navigation->viewControllers();
        drag(navigation.get(), QPoint(4, 400), QPoint(300, 0));
        QTRY_COMPARE(navigation->viewControllers(), before.mid(0, before.size() - popped));
    }

private:
    std::unique_ptr<ShellEnvironment> env;
};

QTEST_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
