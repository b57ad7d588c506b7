#include "Scenario.h"
#include "ScreenTest.h"
#include "ShellTesting.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/RowTable.h"
#include "platform/ActivityViewController.h"
#include "platform/AlertController.h"
#include "platform/Animations.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "shell/MainMenuViewController.h"
#include "shell/Screens.h"
#include "shell/SettingsItemCell.h"
#include "shell/SettingsViewController.h"
#include "shell/SnapshotFadeView.h"
#include "store/AppConstants.h"
#include "store/SettingsKeys.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest>

using Row = SettingsViewModel::RowId;
Q_DECLARE_METATYPE(Row)

namespace {
// What a settings screen showed and logged, for comparing.
struct Logged {
    QString event;
    bool presenting = false; // whether a sheet or form stood over the screen when it was logged
};

const InputStep edgeSwipe = dragStep(QString(), {5, 400}, {280, 0});

// The rows whose titles the language change test reads, in the order of its titles.
const Row titledRows[] = {Row::StateRow,     Row::LanguageRow, Row::SoundRow,
                          Row::VibrationRow, Row::ShareRow,    Row::FeedbackRow};

QLabel* label(const SettingsItemCell* cell, const char* name) {
    return child<QLabel>(cell, name);
}

// The buttons of the sheet the screen presents, by title.
QPushButton* sheetButton(const ViewController* screen, const QString& title) {
    auto* sheet = qobject_cast<AlertController*>(screen->presentedViewController());
    if (!sheet)
        return nullptr;
    for (int i = 0; i < sheet->actions().size(); ++i)
        if (sheet->actions().at(i).title == title)
            return sheet->buttonForAction(i);
    return nullptr;
}
} // namespace

class TestSettings : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        ScreenRegistry& registry = ScreenRegistry::shared();
        registerShellScreens(registry);
        // The form's own tests load its page; here it only has to be presented.
        registry.registerStandIn(ScreenKeys::feedback);
        Application::setOpensOutside(false);
    }
    void init() {
        ScreenTest::init();
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        Device::setIdiom(Device::Idiom::phone);
        Application::clearRecord();
        log.clear();
    }

    void rowsByKind_data();
    void rowsByKind();
    void rowsInTheirOrder();
    void storedSettingsShown_data();
    void storedSettingsShown();
    void switchWritesItsSetting_data();
    void switchWritesItsSetting();
    void cardTapActsAndLogs_data();
    void cardTapActsAndLogs();
    void rowsWithoutCard_data();
    void rowsWithoutCard();
    void choosingAState_data();
    void choosingAState();
    void sheetsOnATablet();
    void languageChangeRebuildsTheWindow_data();
    void languageChangeRebuildsTheWindow();
    void oldPictureGrowsAndFades();
    void stateSheetKeepsEveryInputFromTheScreen_data();
    void stateSheetKeepsEveryInputFromTheScreen();
    void backAndEdgeSwipeReturnToTheMenu_data();
    void backAndEdgeSwipeReturnToTheMenu();

private:
    // The main menu with the settings above it, opened from the menu's entry.
    SettingsViewController* openSettings();
    void listen(SettingsViewController* settings);

    QList<Logged> log;
};

SettingsViewController* TestSettings::openSettings() {
    auto* menu = new MainMenuViewController;
    show(menu);
    menu->openSettings();
    auto* settings = top<SettingsViewController>();
    if (settings)
        listen(settings);
    return settings;
}

void TestSettings::listen(SettingsViewController* settings) {
    settings->analytics().addProvider([this, settings](const QString& name, const QVariantMap&) {
        log.append({name, settings->presentedViewController() != nullptr});
    });
}

void TestSettings::rowsByKind_data() {
    QTest::addColumn<Row>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("shown"); // which of value, chevron, switch show
    QTest::newRow("state") << Row::StateRow << "Change state"
                           << "ic_location"
                           << "value chevron";
    QTest::newRow("language") << Row::LanguageRow << "Change language"
                              << "ic_language"
                              << "value chevron";
    QTest::newRow("sound") << Row::SoundRow << "Sound"
                           << "practice_notification"
                           << "switch";
    QTest::newRow("vibration") << Row::VibrationRow << "Vibration"
                               << "vibration"
                               << "switch";
    QTest::newRow("share") << Row::ShareRow << "Share the app"
                           << "practice_share"
                           << "chevron";
    QTest::newRow("feedback") << Row::FeedbackRow << "Feedback"
                              << "feedback"
                              << "chevron";
}

void TestSettings::rowsByKind() {
    QFETCH(Row, id);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QString, shown);
    SettingsViewController* settings = openSettings();
    QVERIFY(settings);
    SettingsItemCell* cell = settingsCell(settings, id);
    QVERIFY(cell);
    QCOMPARE(cell->height(), 70);
    QCOMPARE(child<QWidget>(cell, "container")->geometry(), cell->rect().marginsRemoved(cardInset));
    QCOMPARE(label(cell, "rowText")->text(), title);
    QCOMPARE(child<QWidget>(cell, "rowImage")->property("imageName").toString(), icon);
    const QStringList parts = shown.split(QLatin1Char(' '));
    QCOMPARE(label(cell, "rowSubText")->isVisible(), parts.contains(QLatin1String("value")));
    QCOMPARE(child<QWidget>(cell, "chevron")->isVisible(),
             parts.contains(QLatin1String("chevron")));
    QCOMPARE(child<QCheckBox>(cell, "sw")->isVisible(), parts.contains(QLatin1String("switch")));
}

// The rows stand in the table's order, whatever rows come between; the suggestion mail has none.
void TestSettings::rowsInTheirOrder() {
    const QList<int> order{Row::StateRow,     Row::LanguageRow, Row::SoundRow,
                           Row::VibrationRow, Row::ShareRow,    Row::FeedbackRow};
    SettingsViewController* settings = openSettings();
    QList<int> shown;
    for (const SettingsItemCell* cell : settings->cells())
        if (order.contains(cell->row()->id))
            shown.append(cell->row()->id);
    QCOMPARE(shown, order);
    QVERIFY(!settingsCell(settings, Row::SuggestionRow));
}

void TestSettings::storedSettingsShown_data() {
    QTest::addColumn<QString>("state");    // stored "state_selected", empty: none
    QTest::addColumn<QString>("language"); // stored "language_selected", empty: none
    QTest::addColumn<int>("offSwitches");  // 0 none stored, 1 sound stored off, 2 vibration off
    QTest::addColumn<QString>("stateShown");
    QTest::addColumn<QString>("languageShown");
    QTest::newRow("nothing stored") << ""
                                    << "" << 0 << "Alabama"
                                    << "English";
    QTest::newRow("stored as stored") << "NEW JERSEY"
                                      << "es" << 1 << "NEW JERSEY"
                                      << "Spanish";
    QTest::newRow("other language code") << "Texas"
                                         << "fr" << 2 << "Texas"
                                         << "English";
}

void TestSettings::storedSettingsShown() {
    QFETCH(QString, state);
    QFETCH(QString, language);
    QFETCH(int, offSwitches);
    QFETCH(QString, stateShown);
    QFETCH(QString, languageShown);
    if (!state.isEmpty())
        stateSelectedKey().set(state);
    if (!language.isEmpty()) // as another program may have written it
        QSettings().setValue(languageSelectedKey().name, language);
    if (offSwitches == 1)
        shouldPlayAudioKey().set(false);
    if (offSwitches == 2)
        shouldVibrateKey().set(false);
    SettingsViewController* settings = openSettings();
    QCOMPARE(label(settingsCell(settings, Row::StateRow), "rowSubText")->text(), stateShown);
    QCOMPARE(label(settingsCell(settings, Row::LanguageRow), "rowSubText")->text(), languageShown);
    QCOMPARE(child<QCheckBox>(settingsCell(settings, Row::SoundRow), "sw")->isChecked(),
             offSwitches != 1);
    QCOMPARE(child<QCheckBox>(settingsCell(settings, Row::VibrationRow), "sw")->isChecked(),
             offSwitches != 2);
}

void TestSettings::switchWritesItsSetting_data() {
    QTest::addColumn<Row>("id");
    QTest::newRow("sound") << Row::SoundRow;
    QTest::newRow("vibration") << Row::VibrationRow;
}

void TestSettings::switchWritesItsSetting() {
    QFETCH(Row, id);
    const bool sound = id == Row::SoundRow;
    const DefaultsKey<bool> key = sound ? shouldPlayAudioKey() : shouldVibrateKey();
    const DefaultsKey<bool> other = sound ? shouldVibrateKey() : shouldPlayAudioKey();
    SettingsViewController* settings = openSettings();
    auto* sw = child<QCheckBox>(settingsCell(settings, id), "sw");
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(!sw->isChecked());
    QCOMPARE(QSettings().value(key.name).toString(), QStringLiteral("false"));
    QVERIFY(!QSettings().contains(other.name));
    QTest::mouseClick(sw, Qt::LeftButton);
    QVERIFY(key.value());
    QVERIFY(log.isEmpty());
    QVERIFY(!settings->presentedViewController());
}

void TestSettings::cardTapActsAndLogs_data() {
    QTest::addColumn<Row>("id");
    QTest::addColumn<QString>("event"); // empty: none logged
    QTest::addColumn<QString>("presented");
    QTest::newRow("state") << Row::StateRow << "settings_state_change_clicked"
                           << "actionSheetController";
    QTest::newRow("language") << Row::LanguageRow << "settings_language_change_clicked"
                              << "actionSheetController";
    QTest::newRow("sound") << Row::SoundRow << "settingsSoundChangeClick"
                           << "";
    QTest::newRow("vibration") << Row::VibrationRow << "settingsVibrationChangeClick"
                               << "";
    QTest::newRow("share") << Row::ShareRow << ""
                           << "activityViewController";
    QTest::newRow("feedback") << Row::FeedbackRow << "settingsFeebackClick"
                              << "navigationController";
}

void TestSettings::cardTapActsAndLogs() {
    QFETCH(Row, id);
    QFETCH(QString, event);
    QFETCH(QString, presented);
    SettingsViewController* settings = openSettings();
    auto* sw = child<QCheckBox>(settingsCell(settings, id), "sw");
    tap(child<QWidget>(settingsCell(settings, id), "container"));

    const QList<Logged> expected =
        event.isEmpty() ? QList<Logged>{} : QList<Logged>{{event, !presented.isEmpty()}};
    QCOMPARE(log.size(), expected.size());
    for (qsizetype i = 0; i < log.size(); ++i) {
        QCOMPARE(log.at(i).event, expected.at(i).event);
        QCOMPARE(log.at(i).presenting, expected.at(i).presenting);
    }
    ViewController* over = settings->presentedViewController();
    QCOMPARE(over ? over->objectName() : QString(), presented);
    // The card of a switch row leaves the switch and its setting alone.
    QCOMPARE(sw->isChecked(), id == Row::SoundRow || id == Row::VibrationRow);
    QVERIFY(!QSettings().contains(shouldPlayAudioKey().name));
    QVERIFY(!QSettings().contains(shouldVibrateKey().name));

    if (auto* share = qobject_cast<ActivityViewController*>(over))
        QCOMPARE(share->text(), L("share_text") + QLatin1Char('\n') + storePageUrl());
    if (auto* form = qobject_cast<NavigationController*>(over)) {
        QVERIFY(ScreenRegistry::standsFor(form->topViewController(), ScreenKeys::feedback));
        QVERIFY(form->modalPresentationStyle() == ViewController::ModalPresentationStyle::Popover);
    }
}

void TestSettings::rowsWithoutCard_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::newRow("suggestion mail")
        << int(Row::SuggestionRow) << QStringList{"settingsSuggestClick"}
        << QList<QUrl>{QUrl("mailto:suggestions@permit-study.example.invalid?subject=&body=")};
    QTest::newRow("no such row") << 3 << QStringList{} << QList<QUrl>{};
}

// The suggestion mail's id, and 3, belong to no row; a tap can only reach them through the
// dispatch.
void TestSettings::rowsWithoutCard() {
    QFETCH(int, id);
    QFETCH(QStringList, events);
    QFETCH(QList<QUrl>, opened);
    SettingsViewController* settings = openSettings();
    settings->settingRowClicked({id, {}, {}, 1, {}});
    QStringList logged;
    for (const Logged& entry : std::as_const(log))
        logged.append(entry.event);
    QCOMPARE(logged, events);
    QCOMPARE(Application::openedURLs(), opened);
    QVERIFY(!settings->presentedViewController());
}

void TestSettings::choosingAState_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("index");
    QTest::newRow("a state") << "OREGON"
                             << "OREGON" << qint64(3);
    QTest::newRow("cancel") << "Cancel"
                            << "Alabama" << qint64(1);
}

void TestSettings::choosingAState() {
    QFETCH(QString, choice);
    QFETCH(QString, shown);
    QFETCH(qint64, index);
    SettingsViewController* settings = openSettings();
    tap(child<QWidget>(settingsCell(settings, Row::StateRow), "container"));
    auto* sheet = qobject_cast<AlertController*>(settings->presentedViewController());
    QVERIFY(sheet);
    QCOMPARE(sheet->title(), QStringLiteral("Choose your state"));
    QStringList titles;
    for (const AlertAction& action : sheet->actions())
        titles.append(action.title);
    // The fixture's states in their order, titles as stored, then the cancel.
    QCOMPARE(titles, (QStringList{"ALASKA", "NEW JERSEY", "OREGON", "Cancel"}));
    QVERIFY(sheet->actions().last().style == AlertAction::Style::Cancel);

    QTest::mouseClick(sheetButton(settings, choice), Qt::LeftButton);
    QTRY_VERIFY(!settings->presentedViewController());
    QCOMPARE(stateSelectedKey().value(), shown);
    QCOMPARE(stateSelectedIndexKey().value(), index);
    QCOMPARE(label(settingsCell(settings, Row::StateRow), "rowSubText")->text(), shown);
    QCOMPARE(languageSelectedKey().value(), QStringLiteral("en"));
}

void TestSettings::sheetsOnATablet() {
    Device::setIdiom(Device::Idiom::pad);
    SettingsViewController* settings = openSettings();
    for (const Row id : {Row::StateRow, Row::LanguageRow, Row::ShareRow}) {
        tap(child<QWidget>(settingsCell(settings, id), "container"));
        ViewController* sheet = settings->presentedViewController();
        QVERIFY(sheet);
        QVERIFY(sheet->modalPresentationStyle() == ViewController::ModalPresentationStyle::Popover);
        // At the centre of the screen: a card the size it asks for, centred there.
        QCOMPARE(sheet->geometry().center(), settings->rect().center());
        settings->dismiss(false);
    }
}

void TestSettings::languageChangeRebuildsTheWindow_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("titles"); // the header, then the rows of `titledRows`
    QTest::addColumn<QString>("languageShown");
    QTest::addColumn<QString>("menuEntry"); // the main menu's settings entry
    QTest::newRow("to Spanish") << "es" << QStringList{"Configuración",  "Cambiar estado",
                                                       "Cambiar idioma", "Sonido",
                                                       "Vibración",      "Compartir la app",
                                                       "Comentarios"}
                                << "Español"
                                << "Configuración";
    QTest::newRow("the current one")
        << "en" << QStringList{"Settings",  "Change state",  "Change language", "Sound",
                               "Vibration", "Share the app", "Feedback"}
        << "English"
        << "Settings";
}

void TestSettings::languageChangeRebuildsTheWindow() {
    QFETCH(QString, code);
    QFETCH(QStringList, titles);
    QFETCH(QString, languageShown);
    QFETCH(QString, menuEntry);
    SettingsViewController* old = openSettings();
    const QPointer<ViewController> oldMenu = navigation()->viewControllers().first();
    const QPointer<ViewController> oldSettings = old;

    tap(child<QWidget>(settingsCell(old, Row::LanguageRow), "container"));
    QCOMPARE(child<QLabel>(old->presentedViewController(), "alertTitle")->text(),
             QStringLiteral("Choose your language"));
    const QString option =
        code == QLatin1String("es") ? QStringLiteral("Spanish") : QStringLiteral("English");
    QTest::mouseClick(sheetButton(old, option), Qt::LeftButton);

    QCOMPARE(languageSelectedKey().value(), code);
    QCOMPARE(Localizer::currentLanguage(), code);
    QCOMPARE(stackClasses(), (QStringList{"MainMenuViewController", "SettingsViewController"}));
    QTRY_VERIFY(!oldMenu && !oldSettings); // the old stack is let go
    auto* settings = top<SettingsViewController>();
    QStringList shown{child<QLabel>(settings, "titleLabel")->text()};
    for (const Row id : titledRows)
        shown.append(label(settingsCell(settings, id), "rowText")->text());
    QCOMPARE(shown, titles);
    QCOMPARE(label(settingsCell(settings, Row::LanguageRow), "rowSubText")->text(), languageShown);
    QVERIFY(!navigation()->findChild<SnapshotFadeView*>()); // gone at once without animations

    tap(child<QWidget>(settings, "backBtn"));
    QCOMPARE(stackClasses(), QStringList{"MainMenuViewController"});
    auto* menu = top<MainMenuViewController>();
    QCOMPARE(child<QLabel>(menuCell(menu, "setting_title"), "titleLabel")->text(), menuEntry);
}

void TestSettings::oldPictureGrowsAndFades() {
    SettingsViewController* settings = openSettings();
    Animations::setEnabled(true);
    settings->changeLanguage(QStringLiteral("es"));
    auto* fade = navigation()->findChild<SnapshotFadeView*>();
    QVERIFY(fade);
    // Above the new interface, over the whole window.
    QCOMPARE(navigation()->childAt(navigation()->rect().center()), fade);
    QCOMPARE(fade->geometry(), navigation()->rect());
    QCOMPARE(fade->animation()->duration(), 500);

    QVariantAnimation* clock = fade->animation();
    clock->setCurrentTime(0);
    QCOMPARE(fade->scale(), 1.0);
    QCOMPARE(fade->opacity(), 1.0);
    clock->setCurrentTime(250);
    QCOMPARE(fade->scale(), 1.25);
    QCOMPARE(fade->opacity(), 0.5);
    clock->setCurrentTime(500);
    QCOMPARE(fade->scale(), 1.5);
    QCOMPARE(fade->opacity(), 0.0);
    QTRY_VERIFY(!navigation()->findChild<SnapshotFadeView*>());
    QVERIFY(top<SettingsViewController>());
}

void TestSettings::stateSheetKeepsEveryInputFromTheScreen_data() {
    addInputRows();
}

void TestSettings::stateSheetKeepsEveryInputFromTheScreen() {
    // The learner stays on the settings; Tab and Space may answer the sheet with its own button.
    QFETCH(QString, input);
    SettingsViewController* settings = openSettings();
    tap(child<QWidget>(settingsCell(settings, Row::StateRow), "container"));
    QVERIFY(qobject_cast<AlertController*>(settings->presentedViewController()));
    playInput(navigation(), input);
    QCOMPARE(stackClasses(), (QStringList{"MainMenuViewController", "SettingsViewController"}));
    if (input != QLatin1String("Tab, Space"))
        QVERIFY(settings->presentedViewController());
    QCOMPARE(settings->pos(), QPoint(0, 0));
}

void TestSettings::backAndEdgeSwipeReturnToTheMenu_data() {
    QTest::addColumn<Scenario>("scenario");
    const QStringList menuOnly{"MainMenuViewController"};
    QTest::newRow("back control") << Scenario{{tapStep("backBtn"), menuOnly}};
    QTest::newRow("edge swipe") << Scenario{{edgeSwipe, menuOnly}};
}

void TestSettings::backAndEdgeSwipeReturnToTheMenu() {
    QFETCH(Scenario, scenario);
    show(new MainMenuViewController);
    push(new ViewController); // a screen between: back skips it
    push(ScreenRegistry::shared().instantiate(ScreenKeys::settings));
    playScenario(navigation(), scenario, [this] { return stackClasses(); });
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
