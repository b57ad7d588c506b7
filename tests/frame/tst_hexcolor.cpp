#include "frame/views/HexColor.h"

#include <QtTest>

class TestHexColor : public QObject {
    Q_OBJECT
private slots:
    void readsChannels_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("six digits with mark") << "#FFDA44" << QColor(255, 218, 68, 255);
        QTest::newRow("eight digits") << "80FF0000" << QColor(255, 0, 0, 128);
        QTest::newRow("three digits") << "#abc" << QColor(0xAA, 0xBB, 0xCC);
        QTest::newRow("blanks around") << "  FFF  " << QColor(255, 255, 255);
        QTest::newRow("four digits") << "1234" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("stops at a non-digit") << "12345G" << QColor(0x01, 0x23, 0x45);
        QTest::newRow("0x counts in the length") << "0x123456" << QColor(0x12, 0x34, 0x56, 0);
        QTest::newRow("no digit at all") << "ZZZZZZ" << QColor(0, 0, 0);
        QTest::newRow("marks inside count") << "#12-456" << QColor(0, 0, 0x12);
    }
    void readsChannels() {
        QFETCH(QString, text);
        QFETCH(QColor, expected);
        const QColor colour = colorFromHexString(text);
        QCOMPARE(colour.rgba(), expected.rgba());
    }
};

QTEST_GUILESS_MAIN(TestHexColor)
#include "tst_hexcolor.moc"
