#include "platform/Animations.h"
#include "shell/FlippingLabel.h"

#include <QAbstractAnimation>
#include <QtTest>

#include <numbers>

namespace {
constexpr double quarterTurn = std::numbers::pi / 2;

QList<FlapView*> flapsOn(const FlippingLabel& label) {
    return label.findChildren<FlapView*>(Qt::FindDirectChildrenOnly);
}
} // namespace

class TestFlippingLabel : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Animations::setEnabled(true);
        window = std::make_unique<QWidget>();
        label = new FlippingLabel(window.get());
        label->setFixedSize(80, 100);
        window->resize(120, 140);
        window->show();
    }
    void cleanup() {
        window.reset();
        Animations::setEnabled(false);
    }

    void flipsOnlyForANewText_data() {
        QTest::addColumn<bool>("hasText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("animationsOn");
        QTest::addColumn<bool>("flips");
        QTest::newRow("the text already shown") << true << "4" << true << false;
        QTest::newRow("a new text") << true << "5" << true << true;
        QTest::newRow("the first text of a label without one") << false << "4" << true << true;
        QTest::newRow("a new text with animations off") << true << "5" << false << false;
    }
    void flipsOnlyForANewText() {
        QFETCH(bool, hasText);
        QFETCH(QString, text);
        QFETCH(bool, animationsOn);
        QFETCH(bool, flips);
        if (hasText)
            label->setText(QStringLiteral("4"));
        Animations::setEnabled(animationsOn);
        label->setTextAnimated(text);
        QCOMPARE(label->text(), text); // the new text is the label's own from the first moment
        QCOMPARE(label->flipAnimation() != nullptr, flips);
        QCOMPARE(flapsOn(*label).size(), flips ? 3 : 0);
        if (flips)
            QCOMPARE(label->flipAnimation()->state(), QAbstractAnimation::Running);
    }

    // The flip's clock is driven by hand: every part of the flip follows its current time.
    void flipRunsItsCourse() {
        label->setText(QStringLiteral("4"));
        const QImage oldLower = label->makeHalfSnapshots().second;
        QSignalSpy finished(label, &FlippingLabel::flipFinished);
        label->setTextAnimated(QStringLiteral("5"));
        QAbstractAnimation* clock = label->flipAnimation();
        QVERIFY(clock);
        clock->pause();
        QCOMPARE(clock->duration(), 600);
        FlapView* top = label->previousTextTopView();
        FlapView* bottom = label->previousTextBottomView();
        QPointer<FlapView> incoming = label->newTextBottomView();
        QCOMPARE(top->geometry(), QRect(0, 0, 80, 50));
        QCOMPARE(bottom->geometry(), QRect(0, 50, 80, 50));
        QCOMPARE(bottom->picture(), oldLower);
        QCOMPARE(incoming->picture(), label->makeHalfSnapshots().second);

        clock->setCurrentTime(250);
        QVERIFY(top->angle() > 0 && top->angle() < quarterTurn);
        QVERIFY(top->darkness() > 0 && top->darkness() < 0.3);
        QVERIFY(incoming->isHidden());

        // The shadow's outline lies in a frame twice the half's size (160 × 100).
        clock->setCurrentTime(360);
        QCOMPARE(bottom->shadowPath(), QPolygonF({{0, 0}, {160, 0}, {160, 0}, {160, 100.0 / 3}}));

        clock->setCurrentTime(499);
        QVERIFY(incoming->isHidden());
        clock->setCurrentTime(500);
        QCOMPARE(top->angle(), quarterTurn);
        QCOMPARE(top->darkness(), 0.3);
        QVERIFY(incoming->isVisible());
        QCOMPARE(incoming->angle(), quarterTurn);

        clock->setCurrentTime(550);
        QCOMPARE(incoming->angle(), quarterTurn / 2);
        QCOMPARE(finished.size(), 0);

        clock->setCurrentTime(600);
        QCOMPARE(finished.size(), 1);
        QVERIFY(flapsOn(*label).isEmpty());
        QVERIFY(!label->flipAnimation());
        QVERIFY(!label->previousTextTopView() && !label->previousTextBottomView() &&
                !label->newTextBottomView());
        QCOMPARE(label->text(), QStringLiteral("5"));
    }

    void flipStoppedHalfwayStaysWhereItIs() {
        label->setText(QStringLiteral("1"));
        label->setTextAnimated(QStringLiteral("2"));
        QAbstractAnimation* clock = label->flipAnimation();
        clock->pause();
        clock->setCurrentTime(300);
        clock->stop();
        QCOMPARE(flapsOn(*label).size(), 3);
        QVERIFY(label->previousTextTopView()->angle() > 0);
    }

    void newTextDuringAFlipReplacesIt() {
        label->setText(QStringLiteral("1"));
        label->setTextAnimated(QStringLiteral("2"));
        label->flipAnimation()->pause();
        label->flipAnimation()->setCurrentTime(300);
        label->setTextAnimated(QStringLiteral("3"));
        QCOMPARE(flapsOn(*label).size(), 3);
        QCOMPARE(label->previousTextTopView()->angle(), 0.0);
        QCOMPARE(label->text(), QStringLiteral("3"));
    }

    void flipEndsOnItsOwn() {
        label->setText(QStringLiteral("8"));
        label->setTextAnimated(QStringLiteral("9"));
        QTRY_VERIFY(flapsOn(*label).isEmpty());
        QVERIFY(!label->flipAnimation());
    }

private:
    std::unique_ptr<QWidget> window;
    FlippingLabel* label = nullptr;
};

QTEST_MAIN(TestFlippingLabel)
#include "tst_flipping_label.moc"
