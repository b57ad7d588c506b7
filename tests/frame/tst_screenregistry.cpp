#include "frame/ScreenRegistry.h"

#include <QtTest>

class FeedbackScreen : public ViewController, public StoryboardLoadable<FeedbackScreen> {
    Q_OBJECT
public:
    static QString storyboardName() { return QStringLiteral("FeedbackModal"); }
};

class MenuScreen : public ViewController {
    Q_OBJECT
};

class SpecialMenuScreen : public MenuScreen {
    Q_OBJECT
};

namespace {
constexpr ScreenKey menuKey = ScreenKeys::inMain("MenuScreen");
constexpr ScreenKey feedbackKey = ScreenKeys::initialOf("FeedbackModal", "FeedbackScreen");
constexpr ScreenKeyWith<int> counterKey{ScreenKeys::inMain("MenuScreen")};
} // namespace

class TestScreenRegistry : public QObject {
    Q_OBJECT
    ScreenRegistry registry;

private slots:
    void createsRegisteredScreensMarkedWithTheirKey() {
        registry.registerScreen<MenuScreen>(menuKey);
        QVERIFY(registry.contains(menuKey));
        std::unique_ptr<MenuScreen> menu(registry.instantiate<MenuScreen>(menuKey));
        QVERIFY(menu);
        std::unique_ptr<ViewController> again(registry.instantiate(menuKey));
        QVERIFY(again && again.get() != menu.get()); // a new screen every time
        QVERIFY(ScreenRegistry::standsFor(menu.get(), menuKey));
        QVERIFY(!ScreenRegistry::standsFor(menu.get(), feedbackKey));
    }

    void unregisteredScreenIsNullAfterOneLine() {
        QTest::ignoreMessage(QtWarningMsg, "No view controller Nowhere in storyboard Main");
        QVERIFY(!registry.instantiate(ScreenKeys::inMain("Nowhere")));
        QTest::ignoreMessage(QtWarningMsg, "No initial view controller in storyboard Absent");
        QVERIFY(!registry.instantiate(ScreenKeys::initialOf("Absent", "MenuScreen")));
    }

    void storyboardLoadableTakesTheInitialScreen() {
        ScreenRegistry::shared().registerScreen<FeedbackScreen>(feedbackKey);
        std::unique_ptr<FeedbackScreen> screen(FeedbackScreen::instantiate());
        QVERIFY(screen);
        QVERIFY(FeedbackScreen::storyboardIdentifier().isEmpty());
    }

    // The opener's argument reaches the factory; a screen made without one gets the default.
    void argumentReachesTheFactory() {
        QList<int> made;
        registry.registerScreen(counterKey, ScreenRegistry::FactoryWith<int>([&made](int n) {
                                    made.append(n);
                                    return new MenuScreen;
                                }));
        std::unique_ptr<ViewController> given(registry.instantiate(counterKey, 7));
        std::unique_ptr<ViewController> plain(registry.instantiate(counterKey.key));
        QCOMPARE(made, (QList<int>{7, 0}));
    }

    // A stand-in need not be of the key's class; it stands for the key all the same.
    void standInIsSparedTheClassCheck() {
        registry.registerStandIn(menuKey);
        std::unique_ptr<ViewController> standIn(registry.instantiate(menuKey));
        QVERIFY(standIn && !qobject_cast<MenuScreen*>(standIn.get()));
        QVERIFY(ScreenRegistry::standsFor(standIn.get(), menuKey));
        ViewController plain;
        QVERIFY(!ScreenRegistry::standsFor(&plain, menuKey));
        ScreenRegistry::markAs(&plain, menuKey);
        QVERIFY(ScreenRegistry::standsFor(&plain, menuKey));
    }

    // The screens are listed in the order first registered, with whether their opener hands
    // them a value; a screen registered again keeps its place, and stand-ins are left out.
    void listsTheScreensRegistered() {
        ScreenRegistry screens;
        screens.registerScreen<FeedbackScreen>(feedbackKey);
        screens.registerScreen(
            counterKey, ScreenRegistry::FactoryWith<int>([](int) { return new MenuScreen; }));
        screens.registerStandIn(ScreenKeys::inMain("StandIn"));
        {
            const QByteArray storyboard("Transient");
            screens.registerScreen<MenuScreen>({storyboard.constData(), "", "MenuScreen"});
        }
        screens.registerScreen<FeedbackScreen>(feedbackKey);
        QStringList listed;
        for (const ScreenRegistry::Registered& screen : screens.screens())
            listed << QStringLiteral("%1/%2 %3%4")
                          .arg(screen.key.storyboardName(), screen.key.identifierName(),
                               QLatin1String(screen.key.className),
                               screen.takesArgument ? QStringLiteral(" (value)") : QString());
        QCOMPARE(listed,
                 (QStringList{"FeedbackModal/ FeedbackScreen", "Main/MenuScreen MenuScreen (value)",
                              "Transient/ MenuScreen"}));
    }

    void wrongClassIsNamed_data() {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<QString>("expected");
        QTest::newRow("initial screen") << true
                                        << "Initial view controller in storyboard FeedbackModal "
                                           "should be a FeedbackScreen";
        QTest::newRow("identified screen")
            << false
            << "View controller FeedbackScreen in storyboard FeedbackModal should be "
               "FeedbackScreen";
    }
    void wrongClassIsNamed() {
        QFETCH(bool, initial);
        QFETCH(QString, expected);
        const ScreenKey key{"FeedbackModal", initial ? "" : "FeedbackScreen", "FeedbackScreen"};
        MenuScreen wrong;
        QCOMPARE(ScreenRegistry::wrongClassMessage(key, "FeedbackScreen", &wrong), expected);
    }

    void rightClassOrSubclassPasses() {
        MenuScreen menu;
        SpecialMenuScreen special;
        QVERIFY(ScreenRegistry::wrongClassMessage(menuKey, "MenuScreen", &menu).isEmpty());
        QVERIFY(ScreenRegistry::wrongClassMessage(menuKey, "MenuScreen", &special).isEmpty());
        QVERIFY(ScreenRegistry::wrongClassMessage(menuKey, nullptr, &menu).isEmpty());
        QVERIFY(!ScreenRegistry::wrongClassMessage(menuKey, "SpecialMenuScreen", &menu).isEmpty());
        QVERIFY(ScreenRegistry::standsFor(&special, menuKey)); // a subclass stands for the key
    }
};

QTEST_MAIN(TestScreenRegistry)
#include "tst_screenregistry.moc"
