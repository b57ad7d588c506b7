#include "Scenario.h"
#include "ScreenFit.h"
#include "ScreenTest.h"
#include "ShellTesting.h"

#include "frame/AppLook.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/RippleButton.h"
#include "platform/Device.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "platform/web/WebView.h"
#include "shell/FeedbackViewController.h"
#include "shell/MainMenuViewController.h"
#include "shell/Screens.h"
#include "shell/SettingsItemCell.h"
#include "shell/SettingsViewController.h"

#include <QApplication>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TestFeedback : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        // Measured in the faces and with the stylesheet of the app, as a learner sees the form.
        loadFirstFonts();
        applyAppStyle(*qApp);
        registerShellScreens(ScreenRegistry::shared());
    }
    void init() {
        ScreenTest::init();
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        Device::setIdiom(Device::Idiom::phone);
    }

    void opensAndCloses_data();
    void opensAndCloses();
    void eachOpeningLoadsAnew();
    void unreachablePageLeavesTheFormUsable();
    void fits_data();
    void fits();

private:
    // Taps the feedback entry of the main menu, or the feedback row of the settings above it.
    ViewController* openFrom(bool fromSettings);
    static FeedbackViewController* formOver(ViewController* presenter);
};

void TestFeedback::fits_data() {
    addFitRows({"feedback form"}, shortPhoneSizes());
}

void TestFeedback::fits() {
    // The form's own bar (its title and close control) at the narrowest and widest phone.
    QFETCH(QString, language);
    QFETCH(QSize, size);
    Localizer::setCurrentLanguage(language);
    ViewController* menu = openFrom(false);
    navigation()->resize(size);
    QVERIFY(formOver(menu));
    const QStringList clipped = clippedOnceLaidOut(navigation(), menu, size.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

ViewController* TestFeedback::openFrom(bool fromSettings) {
    auto* menu = new MainMenuViewController;
    show(menu);
    if (!fromSettings) {
        QTest::mouseClick(child<RippleButton>(menuCell(menu, "feedback_title"), "rippleButton"),
                          Qt::LeftButton);
        return menu;
    }
    menu->openSettings();
    auto* settings = top<SettingsViewController>();
    tap(child<QWidget>(settingsCell(settings, SettingsViewModel::FeedbackRow), "container"));
    return settings;
}

FeedbackViewController* TestFeedback::formOver(ViewController* presenter) {
    auto* navigation = qobject_cast<NavigationController*>(presenter->presentedViewController());
    return navigation ? qobject_cast<FeedbackViewController*>(navigation->topViewController())
                      : nullptr;
}

void TestFeedback::opensAndCloses_data() {
    QTest::addColumn<bool>("fromSettings");
    QTest::addColumn<QString>("language");
    QTest::newRow("main menu, English") << false << "en";
    QTest::newRow("main menu, Spanish") << false << "es";
    QTest::newRow("settings, Spanish") << true << "es";
}

void TestFeedback::opensAndCloses() {
    QFETCH(bool, fromSettings);
    QFETCH(QString, language);
    Localizer::setCurrentLanguage(language);
    ViewController* presenter = openFrom(fromSettings);
    const QStringList stack = stackClasses();
    auto* settings = qobject_cast<SettingsViewController*>(presenter);
    const QList<SettingRow> rows = settings ? settings->settingsList() : QList<SettingRow>();
    FeedbackViewController* form = formOver(presenter);
    QVERIFY(form);
    NavigationController* navigation = form->navigationController();
    QVERIFY(navigation->modalPresentationStyle() ==
            ViewController::ModalPresentationStyle::Popover);
    QVERIFY(!navigation->isNavigationBarHidden());
    // One page in every language, given a minute.
    auto* web = child<WebView>(form, "webView");
    QTRY_COMPARE(web->url(), QUrl(FeedbackViewModel::formURL()));
    QCOMPARE(web->timeoutInterval(), std::chrono::milliseconds(60000));

    tap(child<QWidget>(form, "closeButton"));
    QVERIFY(!presenter->presentedViewController());
    QCOMPARE(stackClasses(), stack);
    if (settings) { // the rows stand as they were
        QList<int> before;
        for (const SettingRow& row : rows)
            before.append(row.id);
        QList<int> shown;
        for (const SettingsItemCell* cell : settings->cells())
            shown.append(cell->row() ? cell->row()->id : -1);
        QCOMPARE(shown, before);
    }
}

void TestFeedback::eachOpeningLoadsAnew() {
    auto* menu = qobject_cast<MainMenuViewController*>(openFrom(false));
    const QPointer<FeedbackViewController> first = formOver(menu);
    QVERIFY(first);
    first->leftMenuItemSelected();
    QTRY_VERIFY(!first);
    menu->openFeedback();
    FeedbackViewController* second = formOver(menu);
    QVERIFY(second);
    QVERIFY(child<WebView>(second, "webView")->isLoading());
}

// The page's address cannot be reached from here (nor from anywhere): the engine says so in the
// view, and the form still closes.
void TestFeedback::unreachablePageLeavesTheFormUsable() {
    ViewController* menu = openFrom(false);
    FeedbackViewController* form = formOver(menu);
    auto* web = child<WebView>(form, "webView");
    QSignalSpy finished(web, &WebView::loadFinished);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.first().first().toBool(), false);
    // Shared with the page's answers, which may still come after the test has returned.
    auto text = std::make_shared<QString>();
    auto* view = web->findChild<QWebEngineView*>();
    QTRY_VERIFY_WITH_TIMEOUT(
        (view->page()->toPlainText([text](const QString& shown) { *text = shown; }),
         !text->trimmed().isEmpty()),
        10000);
    tap(child<QWidget>(form, "closeButton"));
    QVERIFY(!menu->presentedViewController());
}

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestFeedback test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_feedback.moc"
