#include "frame/views/RippleButton.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

namespace {
QPropertyAnimation* part(QAbstractAnimation* animation, int index) {
    return qobject_cast<QPropertyAnimation*>(
        qobject_cast<QAnimationGroup*>(animation)->animationAt(index));
}
} // namespace

class TestRippleButton : public QObject {
    Q_OBJECT
    RippleButton* button = nullptr;

private slots:
    void init() {
        button = new RippleButton;
        button->resize(300, 60);
        button->show(); // a hidden widget hears of its size only when shown
    }
    void cleanup() { delete button; }

    void circleIsCentredAtItsShare() {
        QCOMPARE(button->rippleFrame(), QRectF(30, -90, 240, 240));
        QCOMPARE(button->rippleCornerRadius(), 120.0);
        button->setRipplePercent(0.5f);
        QCOMPARE(button->rippleFrame(), QRectF(75, -45, 150, 150));
        button->resize(0, 60);
        QCOMPARE(button->rippleFrame().size(), QSizeF(0, 0));
    }

    void maskFollowsTheCorners() {
        button->setButtonCornerRadius(12);
        const auto mask = button->rippleMaskLayer();
        QVERIFY(mask);
        QVERIFY(mask->contains(QPointF(150, 30)));
        QVERIFY(!mask->contains(QPointF(1, 1))); // cut off by the rounded corner
        button->setRippleOverBounds(true);
        QVERIFY(!button->rippleMaskLayer());
    }

    void pressStartsTheRipple() {
        button->beginTracking(QPointF(20, 30));
        QVERIFY(!button->touchCenterLocation());
        QCOMPARE(button->rippleFrame().center(), QPointF(150, 30));
        QCOMPARE(button->rippleScale(), 0.5);
        auto* fade = qobject_cast<QPropertyAnimation*>(button->animation("background"));
        QCOMPARE(fade->duration(), 100);
        QCOMPARE(fade->endValue().toReal(), 1.0);
        auto* grow = qobject_cast<QPropertyAnimation*>(button->animation("ripple"));
        QCOMPARE(grow->duration(), 700);
        QCOMPARE(grow->easingCurve().type(), QEasingCurve::OutCubic);
        QCOMPARE(part(button->animation("shadow"), 0)->endValue().toReal(), 1.0); // radius
        QCOMPARE(part(button->animation("shadow"), 1)->endValue().toReal(), 1.0); // opacity
    }

    void trackedPressCentresTheCircleThere() {
        button->setTrackTouchLocation(true);
        button->beginTracking(QPointF(20, 30));
        QCOMPARE(button->touchCenterLocation(), std::optional<QPointF>(QPointF(20, 30)));
        QCOMPARE(button->rippleFrame().center(), QPointF(20, 30));
    }

    void releaseFadesOutSlowly() {
        button->beginTracking({});
        button->animateRippleBack();
        auto* background = qobject_cast<QAnimationGroup*>(button->animation("background"));
        QCOMPARE(background->animationCount(), 2);
        QCOMPARE(part(background, 0)->duration(), 100);
        QCOMPARE(part(background, 0)->endValue().toReal(), 1.0);
        QCOMPARE(part(background, 1)->duration(), 600);
        QCOMPARE(part(background, 1)->endValue().toReal(), 0.0);
        QCOMPARE(button->animation("shadow")->state(), QAbstractAnimation::Stopped);
        QCOMPARE(part(button->animation("shadowBack"), 0)->duration(), 700);
    }

    void withoutShadowOnlyTheReturnRuns() {
        button->setShadowRippleEnable(false);
        button->beginTracking({});
        QVERIFY(!button->animation("shadow"));
        button->animateRippleBack();
        QVERIFY(button->animation("shadowBack"));
        QCOMPARE(part(button->animation("shadowBack"), 0)->endValue().toReal(), 0.0);
        QCOMPARE(part(button->animation("shadowBack"), 1)->endValue().toReal(), 0.0);
    }

    // Every animation goes with the button: none is left without an owner.
    void animationsBelongToTheButton() {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 30));
        for (const char* key : {"background", "ripple", "shadow", "shadowBack"}) {
            QAbstractAnimation* animation = button->animation(key);
            QVERIFY2(animation && animation->parent() == button, key);
        }
    }

    void clicksPassThrough() {
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 30));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(button->animation("shadowBack"));
    }
};

QTEST_MAIN(TestRippleButton)
#include "tst_ripplebutton.moc"
