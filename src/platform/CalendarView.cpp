#include "platform/CalendarView.h"

#include <QCalendarWidget>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QTableView>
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

// The month grid. It marks the chosen day itself, and only that one: the widget's own selection
// follows its current cell, which marks a day before any is chosen and, once the first day of
// the week has changed, a cell that shows another day than the widget's date.
class DayGrid final : public QCalendarWidget {
public:
    explicit DayGrid(QWidget* parent) : QCalendarWidget(parent) {
        view = findChild<QTableView*>();
        // The widget's own selection is never drawn; the current cell stays for the keys.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            if (view->selectionModel()->hasSelection())
                view->selectionModel()->clearSelection();
        });
        view->selectionModel()->clearSelection();
    }

    QDate marked() const { return markedDay; }
    void setMarked(QDate day) {
        markedDay = day;
        view->viewport()->update();
    }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
        // A day outside the range cannot be chosen: it is drawn faded, as the days of the months
        // around (the day colours set for every weekday would draw it like the others).
        if (date < minimumDate() || date > maximumDate()) {
            painter->save();
            painter->setOpacity(0.35);
            QCalendarWidget::paintCell(painter, rect, date);
            painter->restore();
            return;
        }
        QCalendarWidget::paintCell(painter, rect, date);
        if (date != markedDay)
            return;
        constexpr qreal radius = 10;
        const QPalette& colours = view->palette();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        QPainterPath mark;
        mark.addRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
        painter->fillPath(mark, colours.color(QPalette::Highlight));
        painter->setPen(colours.color(QPalette::HighlightedText));
        painter->setFont(view->font());
        painter->drawText(rect, Qt::AlignCenter, locale().toString(date.day()));
        painter->restore();
    }

private:
    QTableView* view;
    QDate markedDay;
};

DayGrid* grid(QCalendarWidget* calendar) {
    return static_cast<DayGrid*>(calendar);
}
} // namespace

CalendarView::CalendarView(QWidget* parent) : QWidget(parent), calendarWidget(new DayGrid(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendarWidget);
    // The widget would keep room for the neighbours' full names; the header fits them itself.
    calendarWidget->setMinimumWidth(1);
    calendarWidget->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendarWidget->setGridVisible(false);
    previousButton =
        calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    nextButton = calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    for (QToolButton* button : {previousButton, nextButton})
        button->setAutoRaise(true);
    // A tap chooses its day, also the one the widget holds already; so do the arrow keys, which
    // change the widget's date without a tap.
    connect(calendarWidget, &QCalendarWidget::clicked, this, &CalendarView::choose);
    connect(calendarWidget, &QCalendarWidget::selectionChanged, this, [this] {
        if (!changingByCode)
            choose(calendarWidget->selectedDate());
    });
    connect(calendarWidget, &QCalendarWidget::currentPageChanged, this,
            &CalendarView::updateHeader);
    updateHeader();
}

QDate CalendarView::selectedDate() const {
    return grid(calendarWidget)->marked();
}

void CalendarView::choose(QDate date) {
    if (!date.isValid() || date == selectedDate())
        return;
    mark(date);
    emit calendarDidSelect(date);
}

void CalendarView::mark(QDate date) {
    grid(calendarWidget)->setMarked(date);
}

void CalendarView::select(QDate date) {
    const QScopedValueRollback byCode(changingByCode, true);
    calendarWidget->setSelectedDate(date);
    mark(calendarWidget->selectedDate());
}

void CalendarView::setDateRange(QDate first, QDate last) {
    const QScopedValueRollback byCode(changingByCode, true);
    // The widget keeps its pages, its year field and the days a tap reaches within the range.
    calendarWidget->setDateRange(first, last);
    const QDate chosen = selectedDate();
    if (chosen.isValid() && (chosen < first || chosen > last))
        mark(QDate());
}

void CalendarView::setCalendarLocale(const QLocale& locale) {
    const QScopedValueRollback byCode(changingByCode, true);
    calendarWidget->setLocale(locale);
    calendarWidget->setFirstDayOfWeek(locale.firstDayOfWeek());
    // The widget keeps its current cell where it was, which now shows another day: it is put
    // back on the widget's date, where the arrow keys start from.
    calendarWidget->setSelectedDate(calendarWidget->selectedDate());
    updateHeader();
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

void CalendarView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeader();
}

void CalendarView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitHeader();
}

void CalendarView::updateHeader() {
    QColor faded = headerColor.isValid() ? headerColor : palette().color(QPalette::WindowText);
    faded.setAlphaF(faded.alphaF() * dissolvedAlpha);
    const QString rule = colorRule(faded);
    previousButton->setStyleSheet(rule);
    nextButton->setStyleSheet(rule);
    fitHeader();
}

void CalendarView::fitHeader() {
    const QDate shown(calendarWidget->yearShown(), calendarWidget->monthShown(), 1);
    const QLocale locale = calendarWidget->locale();
    const int previous = shown.addMonths(-1).month();
    const int next = shown.addMonths(1).month();
    previousButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    nextButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (!isVisible()) { // measured when shown
        previousButton->setText(locale.standaloneMonthName(previous));
        nextButton->setText(locale.standaloneMonthName(next));
        return;
    }
    const auto* month =
        calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    const auto* year =
        calendarWidget->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    const int room = width() - month->sizeHint().width() - year->sizeHint().width();
    // The full names, the short ones, or the arrows alone: the month's title never gives way.
    for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
        previousButton->setText(locale.standaloneMonthName(previous, format));
        nextButton->setText(locale.standaloneMonthName(next, format));
        if (previousButton->sizeHint().width() + nextButton->sizeHint().width() <= room)
            return;
    }
    previousButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    nextButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
}
