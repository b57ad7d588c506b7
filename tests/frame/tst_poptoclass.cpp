#include "frame/PopToClass.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/NavigationController.h"

#include <QtTest>

class StartScreen : public ViewController {
    Q_OBJECT
};
class MenuScreen : public ViewController {
    Q_OBJECT
};
class DashboardScreen : public ViewController {
    Q_OBJECT
};
class BankScreen : public ViewController {
    Q_OBJECT
};
class SpecialMenuScreen : public MenuScreen {
    Q_OBJECT
};

namespace {
constexpr ScreenKey menuKey = ScreenKeys::inMain("MenuScreen");

// A screen for each letter: S start, M menu, D dashboard, B bank, X a subclass of the menu, K a
// plain screen the registry made under the menu's key.
ViewController* screenOf(QChar letter) {
    switch (letter.unicode()) {
    case u'S':
        return new StartScreen;
    case u'M':
        return new MenuScreen;
    case u'D':
        return new DashboardScreen;
    case u'X':
        return new SpecialMenuScreen;
    case u'K': {
        auto* standIn = new ViewController;
        ScreenRegistry::markAs(standIn, menuKey);
        return standIn;
    }
    default:
        return new BankScreen;
    }
}
} // namespace

class TestPopToClass : public QObject {
    Q_OBJECT
    NavigationController* navigation = nullptr;

private slots:
    void initTestCase() { Animations::setEnabled(false); }
    void init() {
        navigation = new NavigationController;
        navigation->resize(390, 844);
        navigation->show();
    }
    void cleanup() { delete navigation; }

    void popsToTheNearestMatch_data() {
        QTest::addColumn<QString>("stack");  // one letter per screen, root first
        QTest::addColumn<QString>("target"); // a class letter, or "key" for the menu's key
        QTest::addColumn<int>("left");       // screens left on the stack
        QTest::newRow("to the class") << "SMB"
                                      << "M" << 2;
        QTest::newRow("nearest to the top wins") << "SDBDB"
                                                 << "D" << 4;
        QTest::newRow("class not on the stack") << "SMB"
                                                << "D" << 3;
        QTest::newRow("top already of the class") << "SM"
                                                  << "M" << 2;
        QTest::newRow("subclass matches") << "SXB"
                                          << "M" << 2;
        QTest::newRow("key: screen of its class") << "SMB"
                                                  << "key" << 2;
        QTest::newRow("key: screen made under it") << "SKBB"
                                                   << "key" << 2;
        QTest::newRow("key: nothing stands for it") << "SDB"
                                                    << "key" << 3;
    }
    void popsToTheNearestMatch() {
        QFETCH(QString, stack);
        QFETCH(QString, target);
        QFETCH(int, left);
        QList<ViewController*> screens;
        for (QChar letter : stack)
            screens.append(screenOf(letter));
        navigation->setViewControllers(screens, false);
        if (target == "key")
            popToViewController(navigation, menuKey, true);
        else if (target == "M")
            popToViewController<MenuScreen>(navigation, true);
        else
            popToViewController<DashboardScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), screens.mid(0, left));
    }

    void emptyStackOrNoControllerDoesNothing() {
        NavigationController empty;
        popToViewController<MenuScreen>(&empty, true);
        QVERIFY(empty.viewControllers().isEmpty());
        popToViewController<MenuScreen>(nullptr, true);
        popToViewController(nullptr, menuKey, true);
    }
};

QTEST_MAIN(TestPopToClass)
#include "tst_poptoclass.moc"
