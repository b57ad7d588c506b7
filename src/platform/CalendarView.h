#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QToolButton;

// One month with a header: the month's title between the faded names of the months before and
// after it, which also turn the page (shortened, or arrows alone, where the full names do not
// fit). No day is marked until one is chosen: the day the user taps, or moves to with the arrow
// keys, is chosen, marked and reported (calendarDidSelect); a day selected by code is marked and
// not reported. The marked day is always the chosen one, whatever the first day of the week.
class CalendarView final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent = nullptr);

    // The chosen day; an invalid date until one is chosen.
    QDate selectedDate() const;
    void select(QDate date);
    // The days that can be shown and chosen (the year field goes no further either); a chosen day
    // outside them is no longer chosen.
    void setDateRange(QDate first, QDate last);
    // Month and weekday names, and the first day of the week, of `locale`.
    void setCalendarLocale(const QLocale& locale);

    // Text colour of the days.
    void setTitleDefaultColor(const QColor& color);
    // Colour of the month's title in the header; until set, the widget's text colour.
    void setHeaderTitleColor(const QColor& color);
    // Alpha of the neighbouring months' names in the header, 0 to 1.
    void setHeaderMinimumDissolvedAlpha(qreal alpha);

    QString previousMonthTitle() const;
    QString nextMonthTitle() const;
    QCalendarWidget* calendar() const { return calendarWidget; }

signals:
    void calendarDidSelect(QDate date);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The user's choice of `date`: marked and reported.
    void choose(QDate date);
    void mark(QDate date);
    // The neighbours' colour and names: after a change of month, locale or colours.
    void updateHeader();
    // The neighbouring months' names as long as the header has room for them (a new width needs
    // only these, not the colour rules, whose setting restyles the buttons).
    void fitHeader();

    QCalendarWidget* calendarWidget;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QColor headerColor;
    qreal dissolvedAlpha = 0.2;
    // Set while code changes the widget's date, which is then no choice of the user's.
    bool changingByCode = false;
};
