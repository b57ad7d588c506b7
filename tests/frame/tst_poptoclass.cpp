#include "frame/PopToClass.h"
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

class TestPopToClass : public QObject {
    Q_OBJECT
    NavigationController* navigation = nullptr;

    QList<ViewController*> stackOf(const QList<ViewController*>& screens) {
        navigation->setViewControllers(screens, false);
        return screens;
    }

private slots:
    void initTestCase() { Animations::setEnabled(false); }
    void init() {
        navigation = new NavigationController;
        navigation->resize(390, 844);
        navigation->show();
    }
    void cleanup() { delete navigation; }

    void popsToTheClass() {
        const auto stack = stackOf({new StartScreen, new MenuScreen, new BankScreen});
        popToViewController<MenuScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), stack.mid(0, 2));
    }

    void nearestToTheTopWins() {
        const auto stack = stackOf({new StartScreen, new DashboardScreen, new BankScreen,
                                    new DashboardScreen, new BankScreen});
        popToViewController<DashboardScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), stack.mid(0, 4));
    }

    void classNotOnTheStackChangesNothing() {
        const auto stack = stackOf({new StartScreen, new MenuScreen, new BankScreen});
        popToViewController<DashboardScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), stack);
    }

    void topAlreadyOfTheClassStays() {
        const auto stack = stackOf({new StartScreen, new MenuScreen});
        popToViewController<MenuScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), stack);
    }

    void subclassMatches() {
        const auto stack = stackOf({new StartScreen, new SpecialMenuScreen, new BankScreen});
        popToViewController<MenuScreen>(navigation, true);
        QCOMPARE(navigation->viewControllers(), stack.mid(0, 2));
    }

    void emptyStackOrNoControllerDoesNothing() {
        NavigationController empty;
        popToViewController<MenuScreen>(&empty, true);
        QVERIFY(empty.viewControllers().isEmpty());
        popToViewController<MenuScreen>(nullptr, true);
    }
};

QTEST_MAIN(TestPopToClass)
#include "tst_poptoclass.moc"
