#include "platform/Bundle.h"
#include "platform/NamedColor.h"

#include <QtTest>

class TestNamedColor : public QObject {
    Q_OBJECT
    QTemporaryDir bundle;

    void writeColors(const QByteArray& json) {
        QFile file(bundle.filePath(QStringLiteral("colors.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
        file.close();
        NamedColor::reload();
    }

private slots:
    void initTestCase() { Bundle::main().setResourcePath(bundle.path()); }

    void readsNamedColors_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("rgb") << "Accent" << QColor(0x12, 0x34, 0x56);
        QTest::newRow("argb") << "Veil" << QColor(0x34, 0x56, 0x78, 0x80);
        QTest::newRow("unknown") << "Nothing" << QColor();
    }
    void readsNamedColors() {
        QFETCH(QString, name);
        QFETCH(QColor, expected);
        writeColors("{\"Accent\": \"#123456\", \"Veil\": \"#80345678\"}");
        QCOMPARE(NamedColor::get(name), expected);
    }

    void missingFileGivesInvalidColors() {
        QFile::remove(bundle.filePath(QStringLiteral("colors.json")));
        NamedColor::reload();
        QVERIFY(!NamedColor::get(QStringLiteral("Accent")).isValid());
    }
};

QTEST_GUILESS_MAIN(TestNamedColor)
#include "tst_namedcolor.moc"
