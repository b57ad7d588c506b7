#include "platform/CalendarView.h"

#include <QCalendarWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString colorRule(const QColor& color) {
    return QStringLiteral("color: rgba(%1, %2, %3, %4);")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}
} // namespace

CalendarView::CalendarView(QWidget* parent)
    : QWidget(parent), calendarWidget(new QCalendarWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendarWidget);
    calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWidget->setGridVisible(false);
    previousButton =
        calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    nextButton = calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    for (QToolButton* button : {previousButton, nextButton}) {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
    }
    connect(calendarWidget, &QCalendarWidget::clicked, this, &CalendarView::calendarDidSelect);
    connect(calendarWidget, &QCalendarWidget::currentPageChanged, this,
            &CalendarView::updateHeader);
    updateHeader();
}

QDate CalendarView::selectedDate() const {
    return calendarWidget->selectedDate();
}

void CalendarView::select(QDate date) {
    calendarWidget->setSelectedDate(date);
}

void CalendarView::setMinimumDate(QDate date) {
    calendarWidget->setMinimumDate(date);
}

void CalendarView::setTitleDefaultColor(const QColor& color) {
    // Weekend formats override the others, so every day of the week is set.
    QTextCharFormat format;
    format.setForeground(color);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        calendarWidget->setWeekdayTextFormat(Qt::DayOfWeek(day), format);
}

void CalendarView::setHeaderTitleColor(const QColor& color) {
    headerColor = color;
    const QString rule = colorRule(color);
    for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        if (auto* button = calendarWidget->findChild<QToolButton*>(QLatin1String(name)))
            button->setStyleSheet(rule);
    }
    updateHeader();
}

void CalendarView::setHeaderMinimumDissolvedAlpha(qreal alpha) {
    dissolvedAlpha = qBound(0.0, alpha, 1.0);
    updateHeader();
}

QString CalendarView::previousMonthTitle() const {
    return previousButton->text();
}

QString CalendarView::nextMonthTitle() const {
    return nextButton->text();
}

void CalendarView::updateHeader() {
    const QDate shown(calendarWidget->yearShown(), calendarWidget->monthShown(), 1);
    const QLocale locale = calendarWidget->locale();
    previousButton->setText(locale.standaloneMonthName(shown.addMonths(-1).month()));
    nextButton->setText(locale.standaloneMonthName(shown.addMonths(1).month()));
    QColor faded = headerColor.isValid() ? headerColor : palette().color(QPalette::WindowText);
    faded.setAlphaF(faded.alphaF() * dissolvedAlpha);
    const QString rule = colorRule(faded);
    previousButton->setStyleSheet(rule);
    nextButton->setStyleSheet(rule);
}
