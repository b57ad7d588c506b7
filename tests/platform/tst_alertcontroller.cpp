#include "TestEnvironment.h"
#include "platform/ActivityViewController.h"
#include "platform/AlertController.h"
#include "platform/Animations.h"
#include "platform/Localizer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

class TestAlertController : public QObject {
    Q_OBJECT
public slots:
    void openMail(const QUrl& url) { mailed = url; }

private slots:
    void init();
    void cleanup();
    void actionsKeepOrderStyleAndRunAfterDismissal_data();
    void actionsKeepOrderStyleAndRunAfterDismissal();
    void shareCopiesToClipboard();
    void shareOpensMailWithEncodedBody();
    void shareAnchoredAtCentre();
    void longActionSheetScrollsInsideTheWindow();

private:
    ViewController* screen = nullptr;
    QUrl mailed;
};

void TestAlertController::init() {
    Animations::setEnabled(false);
    screen = new ViewController;
    screen->resize(390, 844);
    screen->show();
}

void TestAlertController::cleanup() {
    delete screen;
    Animations::setEnabled(true);
}

void TestAlertController::actionsKeepOrderStyleAndRunAfterDismissal_data() {
    QTest::addColumn<AlertController::Style>("style");
    QTest::addColumn<QStringList>("buttonOrder");
    QTest::newRow("alert") << AlertController::Style::Alert
                           << QStringList{"Cancel", "Back", "Delete"};
    QTest::newRow("action sheet") << AlertController::Style::ActionSheet
                                  << QStringList{"Back", "Delete", "Cancel"};
}

void TestAlertController::actionsKeepOrderStyleAndRunAfterDismissal() {
    QFETCH(AlertController::Style, style);
    QFETCH(QStringList, buttonOrder);
    QStringList ran;
    QPointer<AlertController> alert = new AlertController("Quiz", "Nothing to practise", style);
    alert->addAction({"Cancel", AlertAction::Style::Cancel, [&] { ran << "Cancel"; }});
    alert->addAction({"Back", AlertAction::Style::Default, [&] {
                          QVERIFY(!screen->presentedViewController()); // already closed
                          ran << "Back";
                      }});
    alert->addAction({"Delete", AlertAction::Style::Destructive, {}});
    screen->present(alert, true);

    QCOMPARE(screen->presentedViewController(), alert.data());
    QCOMPARE(alert->findChild<QLabel*>("alertTitle")->text(), "Quiz");
    QCOMPARE(alert->buttonForAction(0)->property("actionStyle").toString(), "cancel");
    QCOMPARE(alert->buttonForAction(2)->property("actionStyle").toString(), "destructive");
    // Buttons read top to bottom, left to right.
    auto buttons = alert->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList order;
    for (auto* button : buttons)
        order << button->text();
    QCOMPARE(order, buttonOrder);

    QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
    QCOMPARE(ran, QStringList({"Back"}));
    QVERIFY(!screen->presentedViewController());
    QTRY_VERIFY(!alert);
}

void TestAlertController::shareCopiesToClipboard() {
    QGuiApplication::clipboard()->clear();
    TestEnvironment env;
    env.linkBundleResources();
    auto* share = new ActivityViewController("Study with me https://example.org/app");
    screen->present(share, true);
    QCOMPARE(share->buttonForAction(0)->text(), QStringLiteral("Copy"));
    Localizer::setCurrentLanguage(QStringLiteral("es"));
    QCOMPARE(ActivityViewController("text").actions().at(1).title, "Correo electrónico");
    Localizer::setCurrentLanguage(QStringLiteral("en"));
    QTest::mouseClick(share->buttonForAction(0), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), "Study with me https://example.org/app");
    QVERIFY(!screen->presentedViewController());
}

void TestAlertController::shareOpensMailWithEncodedBody() {
    QDesktopServices::setUrlHandler("mailto", this, "openMail");
    auto* share = new ActivityViewController("A&B = 100% https://example.org/?a=1");
    screen->present(share, false);
    QTest::mouseClick(share->buttonForAction(1), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(mailed.scheme(), "mailto");
    QCOMPARE(QString::fromLatin1(mailed.toEncoded()),
             "mailto:?body=A%26B%20%3D%20100%25%20https%3A%2F%2Fexample.org%2F%3Fa%3D1");
    QCOMPARE(QUrlQuery(mailed).queryItemValue("body", QUrl::FullyDecoded),
             "A&B = 100% https://example.org/?a=1");
}

void TestAlertController::shareAnchoredAtCentre() {
    auto* share = new ActivityViewController("text");
    share->anchorAtCentre();
    screen->present(share, false);
    QCOMPARE(share->geometry().center(), screen->rect().center());
    QVERIFY(share->width() < screen->width());
}

// Fifty-one states do not fit a phone: the sheet stays inside the window and its actions scroll,
// the cancel button still in view.
void TestAlertController::longActionSheetScrollsInsideTheWindow() {
    auto* sheet = new AlertController("State", "Pick one", AlertController::Style::ActionSheet);
    for (int i = 0; i < 51; ++i)
        sheet->addAction({QString::number(i), AlertAction::Style::Default, {}});
    sheet->addAction({"Cancel", AlertAction::Style::Cancel, {}});
    screen->present(sheet, false);
    const QRect window = screen->rect();
    for (int index : {0, 51}) {
        QPushButton* button = sheet->buttonForAction(index);
        const QRect placed(button->mapTo(screen, QPoint()), button->size());
        QVERIFY2(window.contains(placed), qPrintable(QString::number(index)));
    }
    auto* scroll = sheet->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QPushButton* last = sheet->buttonForAction(50);
    QVERIFY(scroll->viewport()->rect().contains(
        QRect(last->mapTo(scroll->viewport(), QPoint()), last->size())));
}

QTEST_MAIN(TestAlertController)
#include "tst_alertcontroller.moc"
