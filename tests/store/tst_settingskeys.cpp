#include "store/AppEvents.h"
#include "store/ContentRecords.h"
#include "store/SettingsKeys.h"

#include <QDataStream>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(AppEvents)

// The settings keys and the analytics event names.
class TestSettingsKeys : public QObject {
    Q_OBJECT

    // A date as a settings file holds it, serialised with the time spec code `spec` (2 is UTC;
    // 7 names none).
    static QVariant withTimeSpec(QDate day, qint8 spec) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << quint32(QMetaType::QDateTime) << qint8(0) << qint64(day.toJulianDay())
                << quint32(12 * 3600 * 1000) << spec;
        }
        QDataStream in(bytes);
        QVariant read;
        in >> read;
        return read;
    }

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

    // An exam date is a real moment whose day lies in examDateRange(), a century either side of
    // today: anything else reads as none, and is never written over the date stored before.
    void examDateWithinACentury_data() {
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<bool>("usable");
        const QDate today = QDate::currentDate();
        const ExamDateRange range = examDateRange();
        QCOMPARE(range.first, today.addYears(-100));
        QCOMPARE(range.last, today.addYears(100));
        const auto at = [](QDate day) { return QVariant(QDateTime(day, QTime(23, 59, 59))); };
        QTest::newRow("today") << at(today) << true;
        QTest::newRow("the last day") << at(range.last) << true;
        QTest::newRow("the first day") << at(range.first) << true;
        QTest::newRow("a day after the last") << at(range.last.addDays(1)) << false;
        QTest::newRow("a day before the first") << at(range.first.addDays(-1)) << false;
        QTest::newRow("10^10 days ahead") << at(today.addDays(10'000'000'000)) << false;
        QTest::newRow("10^10 days ago") << at(today.addDays(-10'000'000'000)) << false;
        QTest::newRow("invalid time spec") << withTimeSpec(today.addDays(30), 7) << false;
        QTest::newRow("sound time spec") << withTimeSpec(today.addDays(30), 2) << true;
        QTest::newRow("not a date") << QVariant(QStringLiteral("2030-05-01")) << false;
    }
    void examDateWithinACentury() {
        QFETCH(QVariant, date);
        QFETCH(bool, usable);
        QSettings().setValue(QStringLiteral("exam_date"), date);
        const std::optional<QDateTime> read = examDateKey().value();
        QCOMPARE(read.has_value(), usable);
        if (usable)
            QCOMPARE(*read, date.toDateTime());

        const QDateTime earlier(QDate::currentDate().addDays(2), QTime(23, 59, 59));
        QVERIFY(examDateKey().set(earlier));
        const QDateTime written =
            date.typeId() == QMetaType::QDateTime ? date.toDateTime() : QDateTime();
        QCOMPARE(examDateKey().set(written), usable);
        QCOMPARE(examDateKey().value(), usable ? written : earlier);
    }

    // Onboarding and settings choose through one writer each.
    void choosingALanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("Spanish") << "es" << true;
        QTest::newRow("English") << "en" << true;
        QTest::newRow("no study language") << "fr" << false;
    }
    void choosingALanguage() {
        QFETCH(QString, code);
        QFETCH(bool, chosen);
        QCOMPARE(chooseLanguage(code), chosen);
        QCOMPARE(languageSelectedKey().value(), chosen ? code : QStringLiteral("en"));
        QCOMPARE(languageSelectedFlagKey().value(), chosen);
        QCOMPARE(QSettings().contains(languageSelectedKey().name), chosen);
    }

    void choosingAState() {
        chooseState(State(3, QStringLiteral("OREGON"), 35, 28));
        QCOMPARE(stateSelectedKey().value(), QStringLiteral("OREGON"));
        QCOMPARE(stateSelectedIndexKey().value(), 3);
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
