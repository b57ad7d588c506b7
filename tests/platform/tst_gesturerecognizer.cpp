#include "Scenario.h"
#include "platform/ImageView.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>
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
    void tapOnAButtonInsideATappableCard_data();
    void tapOnAButtonInsideATappableCard();
    void dragStartingOnAButtonInAList_data();
    void dragStartingOnAButtonInAList();
    void secondQuickTapCounts_data();
    void secondQuickTapCounts();
    void textFieldKeepsItsDoubleClick();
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

void TestGestureRecognizer::tapOnAButtonInsideATappableCard_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("buttonClicks");
    QTest::addColumn<int>("cardTaps");
    QTest::newRow("enabled button keeps its tap") << true << 1 << 0;
    QTest::newRow("disabled button: the card's tap") << false << 0 << 1;
}

void TestGestureRecognizer::tapOnAButtonInsideATappableCard() {
    QFETCH(bool, enabled);
    QFETCH(int, buttonClicks);
    QFETCH(int, cardTaps);
    QWidget card;
    card.resize(300, 160);
    auto* button = new QPushButton(QStringLiteral("START"), &card);
    button->setGeometry(20, 100, 200, 40);
    button->setEnabled(enabled);
    card.show();
    auto* tap = new TapGestureRecognizer(&card);
    int taps = 0;
    tap->addTarget(this, [&](GestureRecognizer*) { ++taps; });
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), buttonClicks);
    QCOMPARE(taps, cardTaps);
}

void TestGestureRecognizer::dragStartingOnAButtonInAList_data() {
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("still press is a tap") << QPoint(0, 0) << 1 << false;
    QTest::newRow("within the slop is a tap") << QPoint(0, -5) << 1 << false;
    QTest::newRow("upward drag scrolls, no tap") << QPoint(0, -120) << 0 << true;
    QTest::newRow("sideways drag: nothing to scroll, no tap") << QPoint(-120, 0) << 0 << false;
}

void TestGestureRecognizer::dragStartingOnAButtonInAList() {
    // A plain scroll area full of buttons, as any list screen builds it: nothing set up for
    // dragging.
    QFETCH(QPoint, by);
    QFETCH(int, clicks);
    QFETCH(bool, scrolled);
    QScrollArea area;
    area.resize(300, 300);
    auto* rows = new QWidget;
    auto* column = new QVBoxLayout(rows);
    QList<QPushButton*> buttons;
    for (int i = 0; i < 20; ++i) {
        buttons << new QPushButton(QStringLiteral("row %1").arg(i), rows);
        buttons.last()->setFixedHeight(60);
        column->addWidget(buttons.last());
    }
    area.setWidget(rows);
    area.setWidgetResizable(true);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QPushButton* pressed = buttons.at(2);
    QSignalSpy clicked(pressed, &QPushButton::clicked);
    drag(pressed, pressed->rect().center(), by);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(area.verticalScrollBar()->value(), scrolled ? -by.y() : 0);
    QVERIFY(!pressed->isDown());
}

void TestGestureRecognizer::secondQuickTapCounts_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("apartMs");
    for (const QString target : {"tap recogniser", "button", "list row"}) {
        // 150 ms apart Qt makes the second press a double click; 700 ms apart it is a press.
        for (int apart : {150, 700})
            QTest::addRow("%s, %d ms apart", qPrintable(target), apart) << target << apart;
    }
}

void TestGestureRecognizer::secondQuickTapCounts() {
    QFETCH(QString, target);
    QFETCH(int, apartMs);
    QWidget screen;
    screen.resize(300, 300);
    auto* heart = new ImageView(&screen);
    heart->setGeometry(10, 10, 80, 80);
    heart->setUserInteractionEnabled(true);
    auto* tap = new TapGestureRecognizer(heart);
    int taps = 0;
    tap->addTarget(this, [&](GestureRecognizer*) { ++taps; });
    auto* button = new QPushButton(QStringLiteral("Next"), &screen);
    button->setGeometry(110, 10, 80, 80);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QStringListModel rows({QStringLiteral("first row"), QStringLiteral("second row")});
    auto* list = new QListView(&screen);
    list->setGeometry(10, 110, 280, 180);
    list->setModel(&rows);
    QSignalSpy rowPresses(list, &QAbstractItemView::pressed);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));

    if (target == "tap recogniser") {
        doubleTap(heart, apartMs);
        QCOMPARE(taps, 2);
    } else if (target == "button") {
        doubleTap(button, apartMs);
        QCOMPARE(clicked.count(), 2);
    } else {
        const QRect row = list->visualRect(rows.index(0));
        doubleTap(list->viewport(), apartMs, row.center());
        QCOMPARE(rowPresses.count(), 2);
    }
}

void TestGestureRecognizer::textFieldKeepsItsDoubleClick() {
    QLineEdit field(QStringLiteral("crossing"));
    field.resize(200, 40);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    doubleTap(&field, 150, QPoint(10, 20));
    QCOMPARE(field.selectedText(), QStringLiteral("crossing")); // a word, as a double tap selects
}

QTEST_MAIN(TestGestureRecognizer)
#include "tst_gesturerecognizer.moc"
