#include "NavigationTest.h"
#include "Scenario.h"
#include "platform/AlertController.h"
#include "platform/Animations.h"
#include "platform/NavigationController.h"

#include <QPushButton>
#include <QtTest>

using Style = ViewController::ModalPresentationStyle;

class TestViewController : public NavigationTest {
    Q_OBJECT
private slots:
    void init();
    void loadsOnceWhenFirstShown();
    void presentAndDismiss_data();
    void presentAndDismiss();
    void dismissFromInsidePresentedStack();
    void popoverBackdropTapDismisses();
    void presentedScreenTakesAllInput_data();
    void presentedScreenTakesAllInput();
};

// Each test starts from the root screen shown, with nothing logged.
void TestViewController::init() {
    NavigationTest::init();
    log.clear();
}

void TestViewController::loadsOnceWhenFirstShown() {
    Recorder screen(QStringLiteral("alone"), &log);
    QVERIFY(!screen.isViewLoaded());
    screen.show();
    screen.hide();
    screen.show();
    QCOMPARE(log, QStringList({"alone didLoad", "alone willAppear", "alone didAppear",
                               "alone willDisappear", "alone didDisappear", "alone willAppear",
                               "alone didAppear"}));
}

void TestViewController::presentAndDismiss_data() {
    QTest::addColumn<Style>("style");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("gone");
    QTest::newRow("full screen") << Style::FullScreen
                                 << QStringList{"modal didLoad", "root willDisappear",
                                                "modal willAppear", "root didDisappear",
                                                "modal didAppear"}
                                 << QStringList{"modal willDisappear", "root willAppear",
                                                "modal didDisappear", "root didAppear"};
    for (auto [name, style] : {std::pair{"over full screen", Style::OverFullScreen},
                               std::pair{"popover", Style::Popover}})
        QTest::newRow(name) << style
                            << QStringList{"modal didLoad", "modal willAppear", "modal didAppear"}
                            << QStringList{"modal willDisappear", "modal didDisappear"};
}

void TestViewController::presentAndDismiss() {
    QFETCH(Style, style);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, gone);
    QPointer<Recorder> modal = new Recorder(QStringLiteral("modal"), &log);
    modal->setModalPresentationStyle(style);
    bool presentedDone = false;
    root->present(modal, true, [&] { presentedDone = true; });
    QVERIFY(presentedDone);
    QCOMPARE(log, shown);
    QCOMPARE(root->presentedViewController(), modal.data());
    QCOMPARE(modal->presentingViewController(), root);
    QVERIFY(modal->isVisible());
    QCOMPARE(modal->window(), nav->window());
    if (style == Style::Popover)
        QVERIFY(modal->geometry() != nav->rect()); // a card; the window shows around it
    else
        QCOMPARE(modal->geometry(), nav->rect());

    log.clear();
    bool dismissed = false;
    modal->dismiss(true, [&] { dismissed = true; });
    QVERIFY(dismissed);
    QCOMPARE(log, gone);
    QVERIFY(!root->presentedViewController());
    QTRY_VERIFY(!modal);
}

void TestViewController::dismissFromInsidePresentedStack() {
    auto* form = new Recorder(QStringLiteral("form"), &log);
    QPointer<NavigationController> sheet = new NavigationController(form);
    root->present(sheet, false);
    QCOMPARE(form->navigationController(), sheet.data());
    QVERIFY(form->isAppeared());
    form->dismiss(false); // the screen inside the presented stack closes the whole stack
    QVERIFY(!root->presentedViewController());
    QVERIFY(!form->isAppeared());
    QTRY_VERIFY(!sheet);
}

void TestViewController::popoverBackdropTapDismisses() {
    auto* modal = new Recorder(QStringLiteral("modal"), &log);
    modal->setModalPresentationStyle(Style::Popover);
    modal->setPreferredContentSize(QSize(200, 200));
    root->present(modal, false);
    QCOMPARE(modal->geometry().center(), nav->rect().center());
    QTest::mouseClick(modal, Qt::LeftButton); // inside: stays
    QCOMPARE(root->presentedViewController(), modal);
    QTest::mouseClick(modal->parentWidget(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!root->presentedViewController());
}

void TestViewController::presentedScreenTakesAllInput_data() {
    QTest::addColumn<QString>("presented");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("mustStay");
    for (const QString presented : {"over full screen", "popover sheet", "alert", "action sheet"}) {
        const bool hasButtons = presented == "alert" || presented == "action sheet";
        for (const QString& input : inputsKeptFromBelow()) {
            // Tab and Space may reach an alert's own buttons: that is the alert's choice.
            const bool mayAnswer = hasButtons && input == "Tab, Space";
            QTest::addRow("%s, %s", qPrintable(presented), qPrintable(input))
                << presented << input << !mayAnswer;
        }
    }
}

void TestViewController::presentedScreenTakesAllInput() {
    // Below: a screen whose focused button pops it, and the navigation's edge swipe, which pops.
    QFETCH(QString, presented);
    QFETCH(QString, input);
    QFETCH(bool, mustStay);
    nav->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nav));
    auto* below = new Recorder(QStringLiteral("below"), &log);
    new QPushButton(QStringLiteral("First in the focus chain"), below);
    auto* back = new QPushButton(QStringLiteral("Back"), below);
    back->setGeometry(0, 50, 120, 40);
    connect(back, &QPushButton::clicked, nav, [this] { nav->pop(false); });
    nav->push(below, false);
    back->setFocus();
    QCOMPARE(nav->focusWidget(), back);

    ViewController* modal = nullptr;
    if (presented == "alert" || presented == "action sheet") {
        auto* alert =
            new AlertController(QStringLiteral("Title"), QStringLiteral("Message"),
                                presented == "alert" ? AlertController::Style::Alert
                                                     : AlertController::Style::ActionSheet);
        alert->addAction({QStringLiteral("OK"), AlertAction::Style::Default, {}});
        modal = alert;
    } else {
        modal = new Recorder(QStringLiteral("modal"), &log);
        modal->setModalPresentationStyle(presented == "popover sheet" ? Style::Popover
                                                                      : Style::OverFullScreen);
    }
    below->present(modal, false);

    playInput(nav, input);
    QCOMPARE(nav->viewControllers(), QList<ViewController*>({root, below}));
    QCOMPARE(below->pos(), QPoint(0, 0));
    if (!mustStay)
        return;
    QCOMPARE(below->presentedViewController(), modal);
    below->dismiss(false);
    QCOMPARE(QApplication::focusWidget(), back); // the focus is back where it was
}

QTEST_MAIN(TestViewController)
#include "tst_viewcontroller.moc"
