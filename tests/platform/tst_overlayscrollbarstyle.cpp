#include "platform/Bundle.h"
#include "platform/OverlayScrollBarStyle.h"
#include "platform/StyleSheet.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

// With the app's stylesheet, a scrolling list keeps its full width: the bar floats on top.
class TestOverlayScrollBarStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setStyle(new OverlayScrollBarStyle);
        // The resources folder holds colors.json, from which the sheet's colours come.
        Bundle::main().setResourcePath(QStringLiteral(SOURCE_DIR "/resources"));
        const QString sheet =
            StyleSheet::load(QStringLiteral(SOURCE_DIR "/resources/style/app.qss"));
        QVERIFY(!sheet.isEmpty());
        qApp->setStyleSheet(sheet);
    }

    void scrollBarFloatsOverTheContent_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("scrolls") << 100;
        QTest::newRow("fits") << 2;
    }
    void scrollBarFloatsOverTheContent() {
        QFETCH(int, rows);
        QListWidget list;
        for (int row = 0; row < rows; ++row)
            list.addItem(QString::number(row));
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.viewport()->geometry(), list.rect());
        QCOMPARE(list.verticalScrollBar()->isVisible(), rows > 10);
        if (rows > 10) {
            const QRect bar = list.verticalScrollBar()->parentWidget()->geometry();
            QCOMPARE(bar.right(), list.rect().right());
            QCOMPARE(bar.width(), 6);
        }
    }
};

QTEST_MAIN(TestOverlayScrollBarStyle)
#include "tst_overlayscrollbarstyle.moc"
