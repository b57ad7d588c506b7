#include "shell/PlannerExamViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/AppColors.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Database.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/TapGestureRecognizer.h"
#include "shell/FlippingLabel.h"
#include "shell/PlannerCounting.h"
#include "shell/PlannerFrame.h"
#include "shell/QuestionsProgressView.h"
#include "store/AppConstants.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr QSize digitSize{84, 112};
constexpr int barHeight = 24;
constexpr int editSize = 28;

QLabel* textLabel(const QString& text, Role role, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    setRole(label, role);
    label->setWordWrap(true);
    return label;
}

QWidget* card(QWidget* parent) {
    auto* widget = new QWidget(parent);
    setRole(widget, Role::Card);
    return widget;
}
} // namespace

PlannerExamViewController::PlannerExamViewController(QWidget* parent) : ViewController(parent) {}

void PlannerExamViewController::loadView() {
    const PlannerFrame frame = makePlannerFrame(this, 14);
    backButton = frame.backButton;
    QVBoxLayout* body = frame.body;

    // The exam date with its edit control.
    QWidget* dateCard = card(this);
    auto* dateRow = new QHBoxLayout(dateCard);
    dateRow->setContentsMargins(18, 14, 14, 14);
    auto* dateColumn = new QVBoxLayout;
    dateColumn->setSpacing(2);
    selectedDateLabel = textLabel(QStringLiteral("--/--/----"), Role::Headline, dateCard);
    dateColumn->addWidget(textLabel(L("planner_exam_date"), Role::Caption, dateCard));
    dateColumn->addWidget(selectedDateLabel);
    dateEditBtn = new ImageView(dateCard);
    dateEditBtn->setFixedSize(editSize, editSize);
    dateEditBtn->setCursor(Qt::PointingHandCursor);
    setNamedImage(dateEditBtn, QStringLiteral("ic_edit"));
    dateRow->addLayout(dateColumn, 1);
    dateRow->addWidget(dateEditBtn);
    body->addWidget(dateCard);

    // The days left, one split-flap tile per digit group.
    auto* daysTitle = textLabel(L("planner_days_left"), Role::Subtitle, this);
    daysTitle->setAlignment(Qt::AlignCenter);
    body->addWidget(daysTitle);
    auto* digitRow = new QHBoxLayout;
    digitRow->setSpacing(6);
    digitRow->addStretch(1);
    for (FlippingLabel** tile : {&dayslabel, &daysLabel2, &daysLabel3}) {
        auto* digit = new FlippingLabel(this);
        setRole(digit, Role::FlipDigit);
        digit->setFixedSize(digitSize);
        digit->setText(QStringLiteral("0"));
        digitRow->addWidget(digit);
        *tile = digit;
    }
    digitRow->addStretch(1);
    body->addLayout(digitRow);

    // The practised questions, the bar and the questions a day.
    progressCard = card(this);
    auto* progressColumn = new QVBoxLayout(progressCard);
    progressColumn->setContentsMargins(18, 14, 18, 16);
    progressColumn->setSpacing(8);
    auto* countRow = new QHBoxLayout;
    countRow->setSpacing(4);
    practicedLabel = textLabel(QStringLiteral("0"), Role::Display, progressCard);
    practicedLabel->setWordWrap(false);
    totalLabel =
        textLabel(QStringLiteral("/%1").arg(questionBankSize), Role::Subtitle, progressCard);
    totalLabel->setWordWrap(false);
    countRow->addWidget(practicedLabel, 0, Qt::AlignBaseline);
    countRow->addWidget(totalLabel, 0, Qt::AlignBaseline);
    countRow->addStretch(1);
    progressColumn->addLayout(countRow);
    progressColumn->addWidget(
        textLabel(L("planner_practiced_caption"), Role::Caption, progressCard));
    progressBar = new QuestionsProgressView(progressCard);
    progressBar->setFixedHeight(barHeight);
    progressColumn->addWidget(progressBar);
    auto* perDayRow = new QHBoxLayout;
    perDayRow->setSpacing(10);
    questionPerDayLabel = textLabel(QStringLiteral("0"), Role::Headline, progressCard);
    questionPerDayLabel->setWordWrap(false);
    perDayRow->addWidget(questionPerDayLabel);
    perDayRow->addWidget(textLabel(L("planner_per_day_caption"), Role::Body, progressCard), 1);
    progressColumn->addSpacing(4);
    progressColumn->addLayout(perDayRow);
    body->addWidget(progressCard);
    body->addStretch(1);

    goPracticeBtn = addPlannerButton(this, frame, L("planner_practice"), "goPracticeBtn");

    connect(goPracticeBtn, &QPushButton::clicked, this,
            &PlannerExamViewController::goToPracticeClicked);
    nameOutlets({{dayslabel, u"dayslabel"_s},
                 {daysLabel2, u"daysLabel2"_s},
                 {daysLabel3, u"daysLabel3"_s},
                 {selectedDateLabel, u"selectedDateLabel"_s},
                 {dateEditBtn, u"dateEditBtn"_s},
                 {practicedLabel, u"practicedLabel"_s},
                 {totalLabel, u"totalLabel"_s},
                 {progressBar, u"progressBar"_s},
                 {questionPerDayLabel, u"questionPerDayLabel"_s}});
}

void PlannerExamViewController::viewDidLoad() {
    routeBackOneLevel(this, backButton)->takeOverEdgeSwipe();
    auto* editTap = new TapGestureRecognizer(dateEditBtn);
    editTap->addTarget(this, [this](GestureRecognizer* g) { openPlannerSetup(g); });
    dateEditBtn->setUserInteractionEnabled(true);
    progressBar->setDataSource(this);
    // The bar reads a whole percent of the bank, never the bank's size itself.
    progressBar->setPercentage(0);
    setupData();
    showExamDate();
}

int PlannerExamViewController::numberOfSections(MultiSectionProgressBar*) {
    return 2;
}

ProgressBarSection* PlannerExamViewController::sectionView(MultiSectionProgressBar* bar,
                                                           int section) {
    if (bar != progressBar || section < 0 || section > 1)
        return new ProgressBarSection;
    return new ProgressBarSection(
        appColor(section == 0 ? AppColor::PlannerPracticed : AppColor::PlannerRemaining));
}

void PlannerExamViewController::setupData() {
    try {
        practiced = countPracticedQuestions();
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::issueWithDb, error);
        // The date and the days left stand; the practised figures, which would read as none
        // practised, give way to the notice.
        showUnreadableProgress(progressCard);
        return;
    }
    showExamDate();
}

void PlannerExamViewController::showExamDate() {
    const std::optional<QDateTime> exam = examDateKey().value();
    if (!exam)
        return;
    selectedDateLabel->setText(exam->toLocalTime().toString(QStringLiteral("MM/dd/yyyy")));
    updateCountdown(daysLeft(QDateTime::currentDateTime(), *exam));
}

void PlannerExamViewController::updateCountdown(int days) {
    const CountdownDigits digits = countdownDigits(days);
    if (digits.hundreds) {
        dayslabel->setTextAnimated(*digits.hundreds);
    } else {
        dayslabel->hide();
    }
    daysLabel2->setTextAnimated(digits.tens);
    daysLabel3->setTextAnimated(digits.units);

    // The progress shows on every day, the exam's own and later ones too: on the day a learner
    // most likely looks, it must not read as lost.
    const int count = practiced;
    practicedLabel->setText(QString::number(count));
    questionPerDayLabel->setText(QString::number(questionsPerDay(count, days)));
    progressBar->setProgress(0, practisedShare(count));
    progressBar->setProgress(1, 1.0); // the bar leaves it what the practised share does not take
    progressBar->setPercentage(practisedPercent(count));
}

void PlannerExamViewController::goToPracticeClicked() {
    openPractice();
}

void PlannerExamViewController::openPractice() {
    pushScreen(this, ScreenRegistry::shared().instantiate(ScreenKeys::practicePager,
                                                          PracticeMode::Practice));
}

void PlannerExamViewController::openPlannerSetup(GestureRecognizer* recognizer) {
    if (tappedOnImage(recognizer))
        pushScreen(this, ScreenKeys::plannerSetup);
}
