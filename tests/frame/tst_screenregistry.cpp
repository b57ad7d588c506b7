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

class TestScreenRegistry : public QObject {
    Q_OBJECT
    ScreenRegistry registry;

private slots:
    void createsRegisteredScreens() {
        registry.registerByClassName<MenuScreen>(QStringLiteral("Main"));
        QVERIFY(registry.contains(QStringLiteral("Main"), QStringLiteral("MenuScreen")));
        std::unique_ptr<MenuScreen> menu(registry.instantiateByClassName<MenuScreen>());
        QVERIFY(menu);
        std::unique_ptr<ViewController> again(
            registry.instantiate(QStringLiteral("Main"), QStringLiteral("MenuScreen")));
        QVERIFY(again && again.get() != menu.get()); // a new screen every time
    }

    void unregisteredScreenIsNullAfterOneLine() {
        QTest::ignoreMessage(QtWarningMsg, "No view controller Nowhere in storyboard Main");
        QVERIFY(
            !registry.instantiate(QStringLiteral("Main"), QStringLiteral("Nowhere"), "MenuScreen"));
        QTest::ignoreMessage(QtWarningMsg, "No initial view controller in storyboard Absent");
        QVERIFY(!registry.instantiate(QStringLiteral("Absent")));
    }

    void storyboardLoadableTakesTheInitialScreen() {
        ScreenRegistry::shared().registerInitialScreen(QStringLiteral("FeedbackModal"),
                                                       [] { return new FeedbackScreen; });
        std::unique_ptr<FeedbackScreen> screen(FeedbackScreen::instantiate());
        QVERIFY(screen);
        QVERIFY(FeedbackScreen::storyboardIdentifier().isEmpty());
    }

    void wrongClassIsNamed_data() {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("expected");
        QTest::newRow("initial screen")
            << QString()
            << "Initial view controller in storyboard FeedbackModal should be a "
               "FeedbackScreen";
        QTest::newRow("identified screen")
            << "FeedbackScreen"
            << "View controller FeedbackScreen in storyboard FeedbackModal should be "
               "FeedbackScreen";
    }
    void wrongClassIsNamed() {
        QFETCH(QString, identifier);
        QFETCH(QString, expected);
        MenuScreen wrong;
        QCOMPARE(ScreenRegistry::wrongClassMessage(QStringLiteral("FeedbackModal"), identifier,
                                                   "FeedbackScreen", &wrong),
                 expected);
    }

    void rightClassOrSubclassPasses() {
        MenuScreen menu;
        SpecialMenuScreen special;
        const QString main = QStringLiteral("Main");
        const QString id = QStringLiteral("MenuScreen");
        QVERIFY(ScreenRegistry::wrongClassMessage(main, id, "MenuScreen", &menu).isEmpty());
        QVERIFY(ScreenRegistry::wrongClassMessage(main, id, "MenuScreen", &special).isEmpty());
        QVERIFY(ScreenRegistry::wrongClassMessage(main, id, nullptr, &menu).isEmpty());
        QVERIFY(!ScreenRegistry::wrongClassMessage(main, id, "SpecialMenuScreen", &menu).isEmpty());
    }
};

QTEST_MAIN(TestScreenRegistry)
#include "tst_screenregistry.moc"
