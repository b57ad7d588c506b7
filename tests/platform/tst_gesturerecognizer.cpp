#include "platform/ImageView.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"

#include <QtTest>

namespace {
struct Refuse : GestureRecognizerDelegate {
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override { return false; }
};
} // namespace

class TestGestureRecognizer : public QObject {
    Q_OBJECT
private slots:
    void tapOnImageViewNeedsUserInteraction();
    void tapFailsWhenTheTouchWanders();
    void tapWhosePressAndReleaseShareATime();
    void panReportsTranslationAndVelocity();
    void refusedPanNeverRuns();
};

void TestGestureRecognizer::tapOnImageViewNeedsUserInteraction() {
    QWidget screen;
    auto* image = new ImageView(&screen);
    image->setGeometry(10, 10, 40, 40);
    image->setImage(QImage(8, 4, QImage::Format_ARGB32));
    screen.show();
    auto* tap = new TapGestureRecognizer(image);
    QList<QWidget*> views;
    tap->addTarget(this, [&](GestureRecognizer* g) { views << g->view(); });
    QTest::mouseClick(image, Qt::LeftButton);
    QVERIFY(views.isEmpty());
    image->setUserInteractionEnabled(true);
    QTest::mouseClick(image, Qt::LeftButton);
    QCOMPARE(views, QList<QWidget*>({image}));
    QCOMPARE(tap->state(), GestureRecognizer::State::Possible); // ready for the next tap
}

void TestGestureRecognizer::tapFailsWhenTheTouchWanders() {
    QWidget view;
    view.resize(200, 200);
    view.show();
    auto* tap = new TapGestureRecognizer(&view);
    int taps = 0;
    tap->addTarget(this, [&](GestureRecognizer*) { ++taps; });
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&view, QPoint(90, 50));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(90, 50));
    QCOMPARE(taps, 0);
}

void TestGestureRecognizer::tapWhosePressAndReleaseShareATime() {
    // Synthetic clicks (and some fast real ones) carry one timestamp for press and release.
    QWidget view;
    view.resize(200, 200);
    view.show();
    auto* tap = new TapGestureRecognizer(&view);
    int taps = 0;
    tap->addTarget(this, [&](GestureRecognizer*) { ++taps; });
    const QPointF at(50, 50);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        event.setTimestamp(1000);
        QCoreApplication::sendEvent(&view, &event);
    }
    QCOMPARE(taps, 1);
}

void TestGestureRecognizer::panReportsTranslationAndVelocity() {
    QWidget view;
    view.resize(300, 300);
    view.show();
    auto* pan = new PanGestureRecognizer(&view);
    QList<GestureRecognizer::State> states;
    QPointF lastTranslation, lastVelocity;
    pan->addTarget(this, [&](GestureRecognizer*) {
        states << pan->state();
        lastTranslation = pan->translation();
        lastVelocity = pan->velocity();
    });
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(104, 100), 10); // under the threshold
    QVERIFY(states.isEmpty());
    QTest::mouseMove(&view, QPoint(120, 100), 10);
    QTest::mouseMove(&view, QPoint(140, 110), 10);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(160, 120), 10);
    using S = GestureRecognizer::State;
    QCOMPARE(states, QList<S>({S::Began, S::Changed, S::Ended}));
    QCOMPARE(lastTranslation, QPointF(60, 20));
    QCOMPARE(lastVelocity, QPointF(1500, 500)); // 60 px and 20 px in the last 40 ms
}

void TestGestureRecognizer::refusedPanNeverRuns() {
    QWidget view;
    view.resize(300, 300);
    view.show();
    auto* pan = new PanGestureRecognizer(&view);
    Refuse refuse;
    pan->setDelegate(&refuse);
    int calls = 0;
    pan->addTarget(this, [&](GestureRecognizer*) { ++calls; });
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(160, 100), 10);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(200, 100), 10);
    QCOMPARE(calls, 0);
    QCOMPARE(pan->state(), GestureRecognizer::State::Failed);
}

QTEST_MAIN(TestGestureRecognizer)
#include "tst_gesturerecognizer.moc"
