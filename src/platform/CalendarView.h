#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QToolButton;

// One month with a header: the month's title between the faded names of the months before and
// after it, which also turn the page. A tapped day is reported (calendarDidSelect); a day selected
// by code is not.
class CalendarView final : public QWidget {
    Q_OBJECT
public:
    explicit CalendarView(QWidget* parent = nullptr);

    QDate selectedDate() const;
    void select(QDate date);
    void setMinimumDate(QDate date);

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

private:
    void updateHeader();

    QCalendarWidget* calendarWidget;
    QToolButton* previousButton;
    QToolButton* nextButton;
    QColor headerColor;
    qreal dissolvedAlpha = 0.2;
};
