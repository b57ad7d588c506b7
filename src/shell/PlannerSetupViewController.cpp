#include "shell/PlannerSetupViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/AppColors.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/CalendarView.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "shell/PlannerCounting.h"
#include "shell/PlannerFrame.h"
#include "store/SettingsKeys.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The neighbouring months' names in the header stay nearly solid.
constexpr qreal headerDissolvedAlpha = 0.9;
} // namespace

PlannerSetupViewController::PlannerSetupViewController(QWidget* parent) : ViewController(parent) {}

void PlannerSetupViewController::loadView() {
    const PlannerFrame frame = makePlannerFrame(this, 12);
    backButton = frame.backButton;
    auto* question = new QLabel(L("planner_setup_question"), this);
    setRole(question, Role::Title);
    question->setWordWrap(true);
    auto* hint = new QLabel(L("planner_setup_hint"), this);
    setRole(hint, Role::Subtitle);
    hint->setWordWrap(true);
    calendarView = new CalendarView(this);
    frame.body->addWidget(question);
    frame.body->addWidget(hint);
    frame.body->addSpacing(8);
    frame.body->addWidget(calendarView, 1);

    confirmButton = addPlannerButton(this, frame, L("planner_setup_confirm"), "confirmButton");
    // The calendar opens with no day chosen; the button waits for one.
    confirmButton->setEnabled(false);

    connect(calendarView, &CalendarView::calendarDidSelect, this,
            &PlannerSetupViewController::dateSelected);
    connect(confirmButton, &QPushButton::clicked, this,
            &PlannerSetupViewController::onConfirmClicked);
    nameOutlets({{calendarView, u"calendarView"_s}});
}

void PlannerSetupViewController::viewDidLoad() {
    routeBack(this, backButton, ScreenKeys::mainMenu);
    // Month and weekday names in the learner's language, weeks from Sunday as in the US.
    const QLocale locale(Localizer::currentLanguage() == QLatin1String("es") ? QLocale::Spanish
                                                                             : QLocale::English,
                         QLocale::UnitedStates);
    calendarView->setCalendarLocale(locale);
    // Only days the planner can count to: a date confirmed here always shows on the countdown.
    const ExamDateRange days = examDateRange();
    calendarView->setDateRange(days.first, days.last);
    calendarView->setTitleDefaultColor(appColor(AppColor::TextPrimary));
    calendarView->setHeaderTitleColor(appColor(AppColor::PlannerCalendarHeaderTitleColor));
    calendarView->setHeaderMinimumDissolvedAlpha(headerDissolvedAlpha);
}

void PlannerSetupViewController::dateSelected(QDate day) {
    chosen = examMoment(day);
    confirmButton->setEnabled(true);
}

void PlannerSetupViewController::onConfirmClicked() {
    saveExamDate();
}

void PlannerSetupViewController::saveExamDate() {
    // A day the key refuses (the range moved on at midnight, with the first day chosen) is not
    // stored: the date stored before stays, and no countdown opens.
    if (!chosen || !examDateKey().set(chosen))
        return;
    pushScreen(this, ScreenKeys::plannerCountdown);
}
