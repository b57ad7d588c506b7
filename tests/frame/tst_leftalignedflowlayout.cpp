#include "frame/views/LeftAlignedFlowLayout.h"

#include <QWidget>
#include <QtTest>

class TestLeftAlignedFlowLayout : public QObject {
    Q_OBJECT
private slots:
    void packsRowsFromTheLeft() {
        QList<QRect> frames{
            {100, 0, 50, 40}, {200, 0, 80, 40}, {300, 0, 60, 40}, {120, 50, 70, 40}};
        LeftAlignedFlowLayout::alignLeft(frames, 16, 10);
        QCOMPARE(
            frames,
            (QList<QRect>{{16, 0, 50, 40}, {76, 0, 80, 40}, {166, 0, 60, 40}, {16, 50, 70, 40}}));
        QList<QRect> none;
        LeftAlignedFlowLayout::alignLeft(none, 16, 10);
        QVERIFY(none.isEmpty());
    }

    void anyDifferenceInYStartsARow() {
        QList<QRect> frames{{100, 0, 50, 40}, {200, 1, 80, 38}};
        LeftAlignedFlowLayout::alignLeft(frames, 16, 10);
        QCOMPARE(frames.at(1), QRect(16, 1, 80, 38));
    }

    void placesWidgets() {
        QWidget grid;
        auto* layout = new LeftAlignedFlowLayout(&grid);
        layout->setSectionInset(QMargins(16, 8, 16, 8));
        layout->setItemSize(QSize(100, 50));
        QList<QWidget*> tiles;
        for (int i = 0; i < 4; ++i) {
            tiles.append(new QWidget(&grid));
            layout->addWidget(tiles.last());
        }
        // Three tiles need 320 of the 288 left between the insets, so two go on each row.
        layout->setGeometry(QRect(0, 0, 320, 200));
        QCOMPARE(tiles[0]->geometry(), QRect(16, 8, 100, 50));
        QCOMPARE(tiles[1]->geometry(), QRect(126, 8, 100, 50));
        QCOMPARE(tiles[2]->geometry(), QRect(16, 68, 100, 50));
        QCOMPARE(tiles[3]->geometry(), QRect(126, 68, 100, 50));
        QCOMPARE(layout->heightForWidth(320), 126);
    }
};

QTEST_MAIN(TestLeftAlignedFlowLayout)
#include "tst_leftalignedflowlayout.moc"
