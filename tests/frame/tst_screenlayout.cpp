#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The header keeps its title centred whatever stands beside it.
class TestScreenLayout : public QObject {
    Q_OBJECT
private slots:
    void headerParts_data() {
        QTest::addColumn<bool>("leading");
        QTest::addColumn<bool>("trailing");
        QTest::newRow("back control only") << false << false;
        QTest::newRow("a button in place of the back control") << true << false;
        QTest::newRow("a trailing control") << false << true;
    }
    void headerParts() {
        QFETCH(bool, leading);
        QFETCH(bool, trailing);
        QWidget screen;
        auto* column = screenColumn(&screen);
        auto* button = leading ? new QPushButton(&screen) : nullptr;
        if (button)
            button->setFixedSize(40, 40);
        auto* timer = trailing ? new QPushButton(QStringLiteral("60"), &screen) : nullptr;
        if (timer)
            timer->setFixedSize(70, 40);
        const ScreenHeader header = makeScreenHeader(&screen, QStringLiteral("Title"),
                                                     {.leading = button, .trailing = timer});
        column->addWidget(header.bar);
        column->addStretch();
        screen.resize(390, 844);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        QCOMPARE(header.bar->property("role").toString(), QStringLiteral("header"));
        QCOMPARE(header.back != nullptr, !leading);
        QWidget* left = leading ? static_cast<QWidget*>(button) : header.back;
        QCOMPARE(left->parentWidget(), header.bar);
        QCOMPARE(left->x(), 8);
        const QRect title = header.title->geometry();
        if (trailing) {
            QCOMPARE(timer->parentWidget(), header.bar);
            QCOMPARE(timer->geometry().right(), header.bar->width() - 1 - 8);
            QVERIFY(title.left() >= left->geometry().right() && title.right() <= timer->x());
        } else {
            // The balancing space keeps the title in the middle of the bar, give or take the
            // row's spacing (which the layout puts after the back control only).
            const int offset = title.center().x() - header.bar->rect().center().x();
            QVERIFY2(qAbs(offset) <= header.row->spacing(), qPrintable(QString::number(offset)));
        }
    }

    void bottomBarTakesItsRoleAndMargins() {
        QWidget screen;
        const BottomBar bottom = makeBottomBar(&screen, {12, 8, 12, 8}, 4);
        QCOMPARE(bottom.bar->property("role").toString(), QStringLiteral("bottomBar"));
        QVERIFY(bottom.bar->testAttribute(Qt::WA_StyledBackground));
        QCOMPARE(bottom.row->contentsMargins(), QMargins(12, 8, 12, 8));
        QCOMPARE(bottom.row->spacing(), 4);
    }
};

QTEST_MAIN(TestScreenLayout)
#include "tst_screenlayout.moc"
