#include "platform/DefaultsKey.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class TestDefaultsKey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }

    void readsDefaultUntilStored() {
        const DefaultsKey<QString> text(QStringLiteral("text"), QStringLiteral("en"));
        QCOMPARE(text.value(), QStringLiteral("en"));
        text.set(QStringLiteral("es"));
        QCOMPARE(text.value(), QStringLiteral("es"));
        const DefaultsKey<int> number(QStringLiteral("number"), 7);
        number.set(25);
        QCOMPARE(number.value(), 25);
        const DefaultsKey<bool> flag(QStringLiteral("flag"), true);
        flag.set(false);
        QCOMPARE(flag.value(), false);
    }

    // What a new process reads back from the settings file, and values of the wrong type.
    void convertsStoredValues_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("asInt");      // default 7
        QTest::addColumn<bool>("asBool");    // default true
        QTest::addColumn<QString>("asText"); // default "none"
        QTest::newRow("int text") << QVariant(QStringLiteral("25")) << 25 << true
                                  << QStringLiteral("25");
        QTest::newRow("false text")
            << QVariant(QStringLiteral("false")) << 7 << false << QStringLiteral("false");
        QTest::newRow("true text")
            << QVariant(QStringLiteral("true")) << 7 << true << QStringLiteral("true");
        QTest::newRow("other text")
            << QVariant(QStringLiteral("yes")) << 7 << true << QStringLiteral("yes");
        QTest::newRow("bool") << QVariant(false) << 7 << false << QStringLiteral("none");
        QTest::newRow("int") << QVariant(3) << 3 << true << QStringLiteral("none");
        QTest::newRow("too large") << QVariant(QStringLiteral("99999999999")) << 7 << true
                                   << QStringLiteral("99999999999");
        QTest::newRow("date") << QVariant(QDateTime::currentDateTime()) << 7 << true
                              << QStringLiteral("none");
    }
    void convertsStoredValues() {
        QFETCH(QVariant, stored);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        QFETCH(QString, asText);
        QSettings().setValue(QStringLiteral("key"), stored);
        QCOMPARE(DefaultsKey<int>(QStringLiteral("key"), 7).value(), asInt);
        QCOMPARE(DefaultsKey<bool>(QStringLiteral("key"), true).value(), asBool);
        QCOMPARE(DefaultsKey<QString>(QStringLiteral("key"), QStringLiteral("none")).value(),
                 asText);
    }

    void optionalKeyHasNoDefault() {
        const DefaultsKey<std::optional<QDateTime>> date(QStringLiteral("date"));
        QVERIFY(!date.value());
        const QDateTime when(QDate(2030, 5, 1), QTime(9, 0));
        date.set(when);
        QCOMPARE(date.value(), when);
        QSettings().setValue(QStringLiteral("date"), QStringLiteral("soon"));
        QVERIFY(!date.value());
        date.set(when);
        date.set(std::nullopt);
        QVERIFY(!QSettings().contains(QStringLiteral("date")));
    }
};

QTEST_GUILESS_MAIN(TestDefaultsKey)
#include "tst_defaultskey.moc"
