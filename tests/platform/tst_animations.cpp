#include "platform/Animations.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QWidget>
#include <QtTest>

// A slide starts a frame in, and ends once its widgets stand where they go, not when its easing's
// sub-pixel tail runs out: its last frame is the one that shows them at rest.
class TestAnimations : public QObject {
    Q_OBJECT
private slots:
    void init() { Animations::setEnabled(true); }
    void cleanup() { Animations::setEnabled(false); }

    void slideEndsWhenEveryWidgetArrives_data() {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("at");    // ms into the slide's 300
        QTest::addColumn<bool>("done"); // whether the widgets stand at their ends then
        QTest::newRow("a page turned the whole width, near its end") << 390 << 290 << true;
        QTest::newRow("the rest of a released drag, near its end") << 110 << 270 << true;
        QTest::newRow("half way") << 390 << 150 << false;
        QTest::newRow("two thirds of the way") << 390 << 200 << false;
    }
    void slideEndsWhenEveryWidgetArrives() {
        QFETCH(int, distance);
        QFETCH(int, at);
        QFETCH(bool, done);
        QWidget parent;
        parent.resize(400, 100);
        auto* coming = new QWidget(&parent);
        auto* leaving = new QWidget(&parent);
        coming->move(distance, 0);
        int calls = 0;
        QPointer<QAbstractAnimation> slide =
            Animations::slide({{coming, QPoint(0, 0)}, {leaving, QPoint(-distance / 3, 0)}}, true,
                              &parent, [&calls] { ++calls; });
        QVERIFY(slide);
        // Already a frame in: the frame drawn next shows the widgets on their way.
        QVERIFY(coming->pos().x() < distance);
        QVERIFY(leaving->pos().x() < 0);
        // The animation's clock, driven by hand: no timer of its own runs during the test.
        slide->setCurrentTime(at);
        QCoreApplication::sendPostedEvents(slide, QEvent::MetaCall);
        QCOMPARE(calls, done ? 1 : 0);
        QCOMPARE(!slide || slide->state() == QAbstractAnimation::Stopped, done);
        QCOMPARE(coming->pos() == QPoint(0, 0), done);
        if (!done) {
            slide->setCurrentTime(slide->totalDuration());
            QCOMPARE(calls, 1);
        }
        QCOMPARE(coming->pos(), QPoint(0, 0));
        QCOMPARE(leaving->pos(), QPoint(-distance / 3, 0));
    }

    // A widget deleted during the slide does not hold it up.
    void slideEndsWithoutADeletedWidget() {
        QWidget parent;
        auto* coming = new QWidget(&parent);
        auto* gone = new QWidget(&parent);
        coming->move(200, 0);
        int calls = 0;
        QPointer<QAbstractAnimation> slide = Animations::slide(
            {{coming, QPoint(0, 0)}, {gone, QPoint(300, 0)}}, true, &parent, [&] { ++calls; });
        slide->setCurrentTime(100);
        delete gone;
        slide->setCurrentTime(295);
        QCoreApplication::sendPostedEvents(slide, QEvent::MetaCall);
        QCOMPARE(calls, 1);
        QCOMPARE(coming->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(TestAnimations)
#include "tst_animations.moc"
