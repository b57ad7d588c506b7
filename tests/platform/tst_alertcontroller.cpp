#include "NavigationTest.h"
#include "TestEnvironment.h"
#include "platform/ActivityViewController.h"
#include "platform/AlertController.h"
#include "platform/Animations.h"
#include "platform/Localizer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

class TestAlertController : public NavigationTest {
    Q_OBJECT
public slots:
    void openMail(const QUrl& url) { mailed = url; }

private slots:
    void cleanup();
    void actionsKeepOrderStyleAndRunAfterDismissal_data();
    void actionsKeepOrderStyleAndRunAfterDismissal();
    void shareCopiesToClipboard();
    void shareOpensMailWithEncodedBody();
    void shareAnchoredAtCentre();
    void mailIsOfferedOnlyWithAHandler_data();
    void mailIsOfferedOnlyWithAHandler();
    void mailFollowsTheDesktopsLastAnswer();
    void buttonsAreNeverNarrowerThanTheirText_data();
    void buttonsAreNeverNarrowerThanTheirText();
    void longActionSheetScrollsInsideTheWindow();
    void cardPaddingCountsForSideBySide();

private:
    // Makes `script` the desktop's opener (none when empty).
    void setOpener(const QByteArray& script);
    // Asks the desktop for the mailto: handler with `script` as its opener, and waits for the
    // answer.
    void answerMailQuestion(const QByteArray& script);

    QUrl mailed;
    QTemporaryDir desktop;
    const QByteArray path = qgetenv("PATH");
};

namespace {
// The question the sheet asks the desktop, and a stand-in for the desktop's opener that answers
// it: `answer` for the mailto: handler, nothing for any other question.
QByteArray opener(const QByteArray& answer) {
    return "#!/bin/sh\n[ \"$*\" = \"query default x-scheme-handler/mailto\" ] || exit 2\n" +
           answer + "\n";
}

QStringList titles(const AlertController& alert) {
    QStringList list;
    for (const AlertAction& action : alert.actions())
        list << action.title;
    return list;
}
} // namespace

void TestAlertController::cleanup() {
    qputenv("PATH", path);
    NavigationTest::cleanup();
}

void TestAlertController::setOpener(const QByteArray& script) {
    // The stand-in is the only program on the path, so a real opener never answers.
    qputenv("PATH", QFile::encodeName(desktop.path()));
    QFile::remove(desktop.filePath(QStringLiteral("xdg-mime")));
    if (script.isEmpty())
        return;
    QFile file(desktop.filePath(QStringLiteral("xdg-mime")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestAlertController::answerMailQuestion(const QByteArray& script) {
    setOpener(script);
    QTRY_VERIFY_WITH_TIMEOUT(!ActivityViewController::isAskingForMailHandler(), 10000);
    ActivityViewController::askForMailHandler();
    QVERIFY(ActivityViewController::isAskingForMailHandler());
    QTRY_VERIFY_WITH_TIMEOUT(!ActivityViewController::isAskingForMailHandler(), 10000);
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
                          QVERIFY(!root->presentedViewController()); // already closed
                          ran << "Back";
                      }});
    alert->addAction({"Delete", AlertAction::Style::Destructive, {}});
    root->present(alert, true);

    QCOMPARE(root->presentedViewController(), alert.data());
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
    QVERIFY(!root->presentedViewController());
    QTRY_VERIFY(!alert);
}

void TestAlertController::shareCopiesToClipboard() {
    QGuiApplication::clipboard()->clear();
    TestEnvironment env;
    env.linkBundleResources();
    auto* share = new ActivityViewController("Study with me https://example.org/app");
    root->present(share, true);
    QCOMPARE(share->buttonForAction(0)->text(), QStringLiteral("Copy"));
    QTest::mouseClick(share->buttonForAction(0), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), "Study with me https://example.org/app");
    QVERIFY(!root->presentedViewController());
    // A short note says so, over the window, and lets touches through.
    auto* note = nav->findChild<QLabel*>("toast");
    QVERIFY(note && note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Copied"));
    QVERIFY(note->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestAlertController::shareOpensMailWithEncodedBody() {
    answerMailQuestion(opener("echo mail.desktop"));
    QDesktopServices::setUrlHandler("mailto", this, "openMail");
    auto* share = new ActivityViewController("A&B = 100% https://example.org/?a=1");
    root->present(share, false);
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
    root->present(share, false);
    QCOMPARE(share->geometry().center(), nav->rect().center());
    QVERIFY(share->width() < nav->width());
}

void TestAlertController::mailIsOfferedOnlyWithAHandler_data() {
    QTest::addColumn<QByteArray>("script"); // the desktop's opener; empty: none
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("actions");
    const QStringList without{"Copy", "Cancel"};
    QTest::newRow("no opener on the desktop") << QByteArray() << "en" << without;
    QTest::newRow("no program named") << opener("true") << "en" << without;
    QTest::newRow("the question fails") << opener("echo mail.desktop; exit 1") << "en" << without;
    QTest::newRow("an answer that names no program")
        << opener("echo 'no default'") << "en" << without;
    QTest::newRow("a program") << opener("echo mail.desktop") << "en"
                               << QStringList{"Copy", "E-mail", "Cancel"};
    QTest::newRow("a program, Spanish") << opener("echo mail.desktop") << "es"
                                        << QStringList{"Copiar", "Correo electrónico", "Cancelar"};
}

void TestAlertController::mailIsOfferedOnlyWithAHandler() {
    QFETCH(QByteArray, script);
    QFETCH(QString, language);
    QFETCH(QStringList, actions);
    TestEnvironment env;
    env.linkBundleResources();
    answerMailQuestion(script);
    Localizer::setCurrentLanguage(language);
    const QStringList shown = titles(ActivityViewController("text"));
    Localizer::setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(shown, actions);
}

// Every sheet asks again, for the next one: a mail program set up or taken away while the app
// runs shows from then on.
void TestAlertController::mailFollowsTheDesktopsLastAnswer() {
    TestEnvironment env;
    env.linkBundleResources();
    answerMailQuestion(opener("echo mail.desktop"));
    QVERIFY(titles(ActivityViewController("text")).contains(QStringLiteral("E-mail")));
    answerMailQuestion(opener("true"));
    QVERIFY(!titles(ActivityViewController("text")).contains(QStringLiteral("E-mail")));
    setOpener(opener("echo mail.desktop"));
    const QStringList before = titles(ActivityViewController("text")); // asks again
    QTRY_VERIFY_WITH_TIMEOUT(!ActivityViewController::isAskingForMailHandler(), 10000);
    QVERIFY(!before.contains(QStringLiteral("E-mail")));
    QVERIFY(titles(ActivityViewController("text")).contains(QStringLiteral("E-mail")));
}

void TestAlertController::buttonsAreNeverNarrowerThanTheirText_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<bool>("sideBySide");
    QTest::newRow("short pair, 390") << 390 << QStringList{"No", "Yes"} << true;
    QTest::newRow("long pair, 320")
        << 320 << QStringList{"Empezar de nuevo desde la primera", "Continuar donde lo dejé"}
        << false;
    QTest::newRow("long pair, 430")
        << 430 << QStringList{"Empezar de nuevo desde la primera", "Continuar donde lo dejé"}
        << false;
}

void TestAlertController::buttonsAreNeverNarrowerThanTheirText() {
    QFETCH(int, width);
    QFETCH(QStringList, actions);
    QFETCH(bool, sideBySide);
    nav->resize(width, 844);
    auto* alert = new AlertController("Continue?", "Pick one", AlertController::Style::Alert);
    for (const QString& title : actions)
        alert->addAction({title, AlertAction::Style::Default, {}});
    root->present(alert, false);
    QCoreApplication::processEvents();
    QPushButton* first = alert->buttonForAction(0);
    QPushButton* second = alert->buttonForAction(1);
    for (QPushButton* button : {first, second}) {
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(button->text()));
        const QRect inScreen(button->mapTo(nav, QPoint()), button->size());
        QVERIFY(nav->rect().contains(inScreen));
    }
    QCOMPARE(first->y() == second->y(), sideBySide);
    if (sideBySide)
        QVERIFY(first->geometry().right() < second->geometry().left());
}

// A pair that fits the card's width only when its padding is forgotten stands in a column: side
// by side the buttons would run into each other.
void TestAlertController::cardPaddingCountsForSideBySide() {
    qApp->setStyleSheet(QStringLiteral("#alertCard { padding: 40px; }"));
    auto* alert = new AlertController("Continue?", "Pick one", AlertController::Style::Alert);
    // Together about 230 points wide: inside the 300-point card, but not inside its padding.
    alert->addAction({QStringLiteral("Start again from the top"), AlertAction::Style::Default, {}});
    alert->addAction({QStringLiteral("Continue here"), AlertAction::Style::Default, {}});
    root->present(alert, false);
    QCoreApplication::processEvents();
    QPushButton* first = alert->buttonForAction(0);
    QPushButton* second = alert->buttonForAction(1);
    const int together = first->sizeHint().width() + second->sizeHint().width();
    qApp->setStyleSheet(QString());
    QVERIFY2(together < 300 - 2 * 11 && together > 300 - 2 * 40 - 2 * 11,
             qPrintable(QString::number(together)));
    QVERIFY(first->y() != second->y());
}

// Fifty-one states do not fit a phone: the sheet stays inside the window and its actions scroll,
// the cancel button still in view.
void TestAlertController::longActionSheetScrollsInsideTheWindow() {
    auto* sheet = new AlertController("State", "Pick one", AlertController::Style::ActionSheet);
    for (int i = 0; i < 51; ++i)
        sheet->addAction({QString::number(i), AlertAction::Style::Default, {}});
    sheet->addAction({"Cancel", AlertAction::Style::Cancel, {}});
    root->present(sheet, false);
    const QRect window = nav->rect();
    for (int index : {0, 51}) {
        QPushButton* button = sheet->buttonForAction(index);
        const QRect placed(button->mapTo(nav, QPoint()), button->size());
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
