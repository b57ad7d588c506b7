#include "platform/CalendarView.h"

#include <QCalendarWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <QtTest>

class TestCalendarView : public QObject {
    Q_OBJECT
private slots:
    void tappedDayIsReported() {
        CalendarView view;
        QSignalSpy dates(&view, &CalendarView::calendarDidSelect);
        view.setCalendarLocale(QLocale(QLocale::English));
        view.calendar()->setCurrentPage(2024, 5);
        view.resize(390, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!view.selectedDate().isValid()); // none chosen yet
        auto* table = view.calendar()->findChild<QTableView*>();
        QVERIFY(table);
        // Row 0 holds the weekday names; the middle of the month lies in row 3.
        const QModelIndex cell = table->model()->index(3, 3);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        QCOMPARE(dates.size(), 1);
        QCOMPARE(dates.first().first().toDate(), view.selectedDate());
        QCOMPARE(dates.first().first().toDate().month(), 5);

        // The arrow keys choose too: a day further.
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(dates.size(), 2);
        QCOMPARE(view.selectedDate(), dates.first().first().toDate().addDays(1));

        view.select(QDate(2024, 5, 2)); // set by code: marked, not a user's choice
        QCOMPARE(dates.size(), 2);
        QCOMPARE(view.selectedDate(), QDate(2024, 5, 2));
    }

    // Days outside the range are drawn faded, and a tap on one chooses nothing.
    void daysOutsideTheRangeAreFadedAndCannotBeChosen() {
        CalendarView view;
        QSignalSpy dates(&view, &CalendarView::calendarDidSelect);
        view.setCalendarLocale(QLocale(QLocale::English));
        view.setTitleDefaultColor(Qt::black);
        view.setDateRange(QDate(2024, 5, 1), QDate(2024, 5, 15));
        view.calendar()->setCurrentPage(2024, 5);
        view.resize(390, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* table = view.calendar()->findChild<QTableView*>();
        const auto cellOf = [table](int day) {
            // May 2024: the 10th and the 20th lie in the middle rows, away from other months.
            for (int row = 2; row < 5; ++row)
                for (int column = 0; column < 7; ++column)
                    if (table->model()->index(row, column).data().toInt() == day)
                        return table->visualRect(table->model()->index(row, column));
            return QRect();
        };
        const QImage picture = table->viewport()->grab().toImage();
        const auto darkest = [&picture](QRect cell) {
            int least = 255;
            const qreal ratio = picture.devicePixelRatio();
            for (int y = int(cell.top() * ratio); y < int(cell.bottom() * ratio); ++y)
                for (int x = int(cell.left() * ratio); x < int(cell.right() * ratio); ++x)
                    least = qMin(least, qGray(picture.pixel(x, y)));
            return least;
        };
        const QRect inside = cellOf(10);
        const QRect outside = cellOf(20);
        QVERIFY(inside.isValid() && outside.isValid());
        QVERIFY2(darkest(outside) > darkest(inside) + 80,
                 qPrintable(QStringLiteral("%1 %2").arg(darkest(outside)).arg(darkest(inside))));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, outside.center());
        QVERIFY(dates.isEmpty());
        QVERIFY(!view.selectedDate().isValid());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, inside.center());
        QCOMPARE(view.selectedDate(), QDate(2024, 5, 10));
    }

    // Where the neighbouring months' full names leave the month's title no room, they shorten,
    // and then give way to the arrows alone.
    void narrowHeaderShortensTheNeighbours_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<bool>("arrowsOnly");
        QTest::newRow("wide") << 420 << "August" << false;
        QTest::newRow("narrow") << 250 << "Aug" << false;
        QTest::newRow("narrowest") << 150 << "Aug" << true;
    }
    void narrowHeaderShortensTheNeighbours() {
        QFETCH(int, width);
        QFETCH(QString, previous);
        QFETCH(bool, arrowsOnly);
        CalendarView view;
        view.setCalendarLocale(QLocale(QLocale::English));
        view.calendar()->setCurrentPage(2024, 9);
        view.resize(width, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTRY_COMPARE(view.previousMonthTitle(), previous);
        auto* back =
            view.calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
        QCOMPARE(back->toolButtonStyle() == Qt::ToolButtonIconOnly, arrowsOnly);
    }

    void headerNamesTheNeighbouringMonths() {
        CalendarView view;
        view.calendar()->setLocale(QLocale(QLocale::English));
        view.calendar()->setCurrentPage(2024, 1);
        QCOMPARE(view.previousMonthTitle(), QStringLiteral("December"));
        QCOMPARE(view.nextMonthTitle(), QStringLiteral("February"));
        view.calendar()->showNextMonth();
        QCOMPARE(view.previousMonthTitle(), QStringLiteral("January"));
        QCOMPARE(view.nextMonthTitle(), QStringLiteral("March"));
    }

    void appearanceReachesTheCalendar() {
        CalendarView view;
        view.setTitleDefaultColor(QColor(10, 20, 30));
        for (Qt::DayOfWeek day : {Qt::Monday, Qt::Saturday, Qt::Sunday})
            QCOMPARE(view.calendar()->weekdayTextFormat(day).foreground().color(),
                     QColor(10, 20, 30));
        view.setHeaderTitleColor(QColor(200, 0, 0));
        view.setHeaderMinimumDissolvedAlpha(0.5);
        auto* next =
            view.calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
        QCOMPARE(next->styleSheet(), QStringLiteral("color: rgba(200, 0, 0, 128);"));
    }
};

QTEST_MAIN(TestCalendarView)
#include "tst_calendarview.moc"
