#include "Scenario.h"
#include "ScreenFit.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/TapGestureRecognizer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {
// A row of a table: its item's text, 40 high.
class TextRow final : public QLabel {
public:
    explicit TextRow(QWidget* parent = nullptr) : QLabel(parent) { setFixedHeight(40); }
    void configure(const QString& item) { setText(item); }
};
} // namespace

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

    // Between a header and a bottom bar, content taller than the window: in a scrolling column
    // every line is reachable, by drag and by wheel, and none lies under a bar; laid straight
    // into the screen, the lines are stood over each other and under the bar, and the fit check
    // says so.
    void scrollingColumnKeepsEveryLineReachable_data() {
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("scrolling column") << true;
        QTest::newRow("plain column") << false;
    }
    void scrollingColumnKeepsEveryLineReachable() {
        QFETCH(bool, scrolls);
        // As a navigation holds its screens: placed in the window, not sizing it.
        QWidget window;
        window.resize(320, 568);
        QWidget screen(&window);
        screen.setGeometry(window.rect());
        QVBoxLayout* column = screenColumn(&screen);
        const ScreenHeader header = makeScreenHeader(&screen, QStringLiteral("Title"));
        column->addWidget(header.bar);
        // Touches reach the scroll area through the app's router, which starts with the first
        // recogniser (in the app, the navigation's edge swipe).
        TapGestureRecognizer startsTheRouter(header.title);
        ScrollingColumn content;
        QVBoxLayout* body = nullptr;
        if (scrolls) {
            content = makeScrollingColumn(&screen, {16, 8, 16, 8}, 8);
            body = content.column;
            column->addWidget(content.scroll, 1);
        } else {
            body = new QVBoxLayout;
            column->addLayout(body, 1);
        }
        QLabel* last = nullptr;
        for (int line = 1; line <= 12; ++line) {
            last = new QLabel(QStringLiteral("Line %1").arg(line), &screen);
            last->setFixedHeight(48);
            body->addWidget(last);
        }
        const BottomBar bottom = makeBottomBar(&screen);
        bottom.row->addWidget(new QPushButton(QStringLiteral("Go"), bottom.bar));
        column->addWidget(bottom.bar);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();

        const QStringList clipped = clippedTexts(&window);
        if (!scrolls) {
            const QString told = clipped.join(QLatin1Char('\n'));
            QVERIFY2(told.contains(QStringLiteral("drawn over")), qPrintable(told));
            QVERIFY2(told.contains(QStringLiteral("lies under the bar")), qPrintable(told));
            return;
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
        const QStringList stuck = stuckScrollAreas(&window);
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(QStringLiteral("; "))));
        // A long drag up brings the last line whole into view, clear of the bar.
        QWidget* view = content.scroll->viewport();
        drag(view, QPoint(view->width() / 2, view->height() - 20), QPoint(0, -view->height()));
        QTRY_COMPARE(content.scroll->verticalScrollBar()->value(),
                     content.scroll->verticalScrollBar()->maximum());
        const QRect lastLine(last->mapTo(&screen, QPoint()), last->size());
        QVERIFY(QRect(view->mapTo(&screen, QPoint()), view->size()).contains(lastLine));
        QVERIFY(lastLine.bottom() < bottom.bar->y());
    }

    // A table shows one row per item, in order, from the top inside its margins: rows made for
    // a table already on the screen show too, and as many items as rows are shown in those rows.
    void rowTableShowsItsItems() {
        QWidget screen;
        auto* column = screenColumn(&screen);
        auto* table = new RowTable({4, 8, 4, 16}, &screen);
        column->addWidget(table);
        screen.resize(320, 400);
        int made = 0;
        const auto count = [&made](TextRow*) { ++made; };
        table->showItems<TextRow>(QList<QString>{"a", "b"}, count);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        table->showItems<TextRow>(QList<QString>{"c", "d", "e"}, count);
        QCOMPARE(made, 5);
        const QList<TextRow*> rows = table->rowsAs<TextRow>();
        QCOMPARE(rows.size(), 3);
        QTRY_VERIFY(std::all_of(rows.cbegin(), rows.cend(),
                                [](const TextRow* row) { return row->isVisible(); }));
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(rows.at(r)->text(), QStringList({"c", "d", "e"}).at(r));
            QCOMPARE(rows.at(r)->geometry(),
                     QRect(4, 8 + 40 * r, table->viewport()->width() - 8, 40));
        }
        table->showItems<TextRow>(QList<QString>{"f", "g", "h"}, count);
        QCOMPARE(made, 5);
        QCOMPARE(table->rowsAs<TextRow>(), rows);
        QCOMPARE(rows.first()->text(), QStringLiteral("f"));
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
