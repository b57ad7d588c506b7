#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

Q_DECLARE_METATYPE(LimitPlace)

class TestStateLimits : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }

    void tableHoldsEveryJurisdiction() {
        QVERIFY(stateLimits().isEmpty());
        QCOMPARE(stateLimit(), QStringLiteral("0.02")); // before the table is filled
        setupStateLimits();
        setupStateLimits();
        QCOMPARE(stateLimits().size(), 51);
        QCOMPARE(stateLimits().keys(QStringLiteral("0.00")).size(), 16);
        QCOMPARE(stateLimits().keys(QStringLiteral("0.01")), QStringList{"NEW JERSEY"});
        QCOMPARE(stateLimits().keys(QStringLiteral("0.02")).size(), 34);
    }

    void displayedText_data() {
        QTest::addColumn<QString>("state"); // empty: never chosen
        QTest::addColumn<int64_t>("id");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<LimitPlace>("place");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const auto button = LimitPlace::FirstOptionButton;
        const auto correct = LimitPlace::CorrectAnswerRow;
        const auto user = LimitPlace::UserAnswerRow;
        QTest::newRow("unset state") << "" << int64_t(502) << "1" << button << "0.08"
                                     << "0.02%";
        QTest::newRow("new jersey") << "NEW JERSEY" << int64_t(563) << "2" << button << "0.08"
                                    << "0.01%";
        QTest::newRow("mixed case") << "New Jersey" << int64_t(575) << "1" << button << "0.08"
                                    << "0.02%";
        QTest::newRow("oregon") << "OREGON" << int64_t(502) << "1" << correct << "0.08"
                                << "0.00%";
        QTest::newRow("district") << "DISTRICT COLUMBIA" << int64_t(575) << "1" << button << "0.08"
                                  << "0.00%";
        QTest::newRow("other question") << "OREGON" << int64_t(501) << "1" << button << "0.08"
                                        << "0.08";
        QTest::newRow("row, answer b") << "OREGON" << int64_t(563) << "2" << correct << "b text"
                                       << "b text";
        QTest::newRow("user chose a") << "OREGON" << int64_t(502) << "1" << user << "0.08"
                                      << "0.00%";
        QTest::newRow("user chose b") << "OREGON" << int64_t(502) << "1" << user << "b text"
                                      << "b text";
    }
    void displayedText() {
        QFETCH(QString, state);
        QFETCH(int64_t, id);
        QFETCH(QString, answer);
        QFETCH(LimitPlace, place);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        setupStateLimits();
        if (!state.isEmpty())
            stateSelectedKey().set(state);
        const PracticeQuestion question(id, "q", answer, "0.08", "b text", "c", "d");
        QCOMPARE(displayedOptionText(question, stored, place), shown);
    }
};

QTEST_GUILESS_MAIN(TestStateLimits)
#include "tst_statelimits.moc"
