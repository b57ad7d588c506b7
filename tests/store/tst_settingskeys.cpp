#include "store/AppEvents.h"
#include "store/SettingsKeys.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(AppEvents)

// The settings keys and the analytics event names.
class TestSettingsKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }

    void firstLaunchReadsDefaults() {
        QCOMPARE(languageSelectedKey().value(), QStringLiteral("en"));
        QCOMPARE(languageSelectedFlagKey().value(), false);
        QCOMPARE(stateSelectedKey().value(), QStringLiteral("Alabama"));
        QCOMPARE(stateSelectedIndexKey().value(), 1);
        QCOMPARE(currentPracticeIndexKey().value(), 0);
        QVERIFY(!examDateKey().value());
        QCOMPARE(shouldPlayAudioKey().value(), true);
        QCOMPARE(shouldVibrateKey().value(), true);
        QCOMPARE(launchCounterKey().value(), 0);
        QCOMPARE(reviewDialogDisplayedKey().value(), false);
        QVERIFY(!shouldShowOnboardingKey().value().has_value());
        shouldShowOnboardingKey().set(false);
        QCOMPARE(shouldShowOnboardingKey().value(), std::optional<bool>(false));
    }

    void launchCounterStopsAtTheLargestInt() {
        incrementLaunchCounter();
        incrementLaunchCounter();
        QCOMPARE(launchCounterKey().value(), 2);
        launchCounterKey().set(std::numeric_limits<int>::max() - 1);
        incrementLaunchCounter();
        incrementLaunchCounter();
        QCOMPARE(launchCounterKey().value(), std::numeric_limits<int>::max());
    }

    void eventNames_data() {
        QTest::addColumn<AppEvents>("event");
        QTest::addColumn<QString>("name");
        QTest::newRow("state") << AppEvents::settingsStateChangeClick
                               << "settings_state_change_clicked";
        QTest::newRow("language") << AppEvents::settingsLanguageChangeClick
                                  << "settings_language_change_clicked";
        QTest::newRow("suggest") << AppEvents::settingsSuggestClick << "settingsSuggestClick";
        QTest::newRow("sound") << AppEvents::settingsSoundChangeClick << "settingsSoundChangeClick";
        QTest::newRow("vibration")
            << AppEvents::settingsVibrationChangeClick << "settingsVibrationChangeClick";
        QTest::newRow("share") << AppEvents::settingsShareClick << "settingsShareClick";
        QTest::newRow("feedback") << AppEvents::settingsFeebackClick << "settingsFeebackClick";
    }
    void eventNames() {
        QFETCH(AppEvents, event);
        QFETCH(QString, name);
        QCOMPARE(eventName(event), name);
        QVERIFY(eventParameters(event).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettingsKeys)
#include "tst_settingskeys.moc"
