#include "practice/StartQuizViewController.h"

#include "frame/views/PaddingLabel.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "practice/ExamViewController.h"
#include "practice/ScreenParts.h"
#include "store/StateNames.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pictureHeight = 150;
} // namespace

StartQuizViewController::StartQuizViewController(Setup setup, QWidget* parent)
    : ViewController(parent), setup(std::move(setup)) {}

void StartQuizViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    ScreenHeader header = makeScreenHeader(this, QString());
    btnCLose = header.back;
    root->addWidget(header.bar);

    // Everything under the header scrolls in a window too short for it.
    const ScrollingColumn content = makeScrollingColumn(this, {24, 8, 24, 24}, 12);
    QVBoxLayout* body = content.column;
    imageView = new ImageView(this);
    imageView->setFixedHeight(pictureHeight);
    headerText = wrappingLabel(Role::Title, this, true);
    subHeaderText = wrappingLabel(Role::Subtitle, this, true);
    body->addWidget(imageView);
    body->addWidget(headerText);
    body->addWidget(subHeaderText);
    body->addSpacing(12);

    // Three figures over their captions: questions, right answers to pass, time.
    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(12);
    figures->setVerticalSpacing(6);
    const char* captions[] = {QT_TRID_NOOP("exam_intro_questions"),
                              QT_TRID_NOOP("exam_intro_passing"), QT_TRID_NOOP("exam_intro_time")};
    PaddingLabel** figureLabels[] = {&questionsLabel, &passingLabel, &timeLabel};
    for (int column = 0; column < 3; ++column) {
        auto* figure = new PaddingLabel(this);
        setRole(figure, Role::Figure);
        figure->setText(QStringLiteral("–"));
        auto* caption = new QLabel(L(captions[column]), this);
        setRole(caption, Role::Caption);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        figures->addWidget(figure, 0, column);
        figures->addWidget(caption, 1, column, Qt::AlignTop);
        *figureLabels[column] = figure;
        // Three equal tiles, however long the figure; at 320 points a tile holds "30 min" only
        // without the label's usual side insets.
        figure->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        figure->setLeftInset(2);
        figure->setRightInset(2);
        figures->setColumnStretch(column, 1);
    }
    body->addLayout(figures);
    body->addStretch();

    btnStart = new QPushButton(L("exam_intro_start"), this);
    setRole(btnStart, Role::Primary);
    btnSubStart = new QPushButton(L("exam_intro_start"), this);
    setRole(btnSubStart, Role::Secondary);
    body->addWidget(btnStart);
    body->addWidget(btnSubStart);
    root->addWidget(content.scroll, 1);

    connect(btnStart, &QPushButton::clicked, this, &StartQuizViewController::startExam);
    connect(btnSubStart, &QPushButton::clicked, this, &StartQuizViewController::startQuiz);
    nameOutlets({{btnCLose, u"btnCLose"_s},
                 {headerText, u"headerText"_s},
                 {imageView, u"imageView"_s},
                 {subHeaderText, u"subHeaderText"_s},
                 {questionsLabel, u"questionsLabel"_s},
                 {passingLabel, u"passingLabel"_s},
                 {timeLabel, u"timeLabel"_s},
                 {btnStart, u"btnStart"_s},
                 {btnSubStart, u"btnSubStart"_s}});
}

void StartQuizViewController::viewDidLoad() {
    btnSubStart->hide();
    routeBack(this, btnCLose, ScreenKeys::examDashboard);
    ExamHolder& holder = ExamHolder::shared();
    holder.setStateChangeDelegate(this);
    if (holder.selectedState())
        stateLoaded(*holder.selectedState());
}

void StartQuizViewController::stateLoaded(const State& state) {
    headerText->setText(displayStateName(state.title) + L("test_placeholder"));
    setNamedImage(imageView, setup.section ? examPicture(setup.section->index) : QString());
    subHeaderText->setText(L("questions_placeholder") + QString::number(setup.total) +
                           L("questions_placeholder2") + QString::number(state.total) +
                           L("questions_placeholder3"));
    questionsLabel->setText(QString::number(state.total));
    passingLabel->setText(QString::number(state.correct));
    timeLabel->setText(QString::number(state.total) + QStringLiteral(" min"));
}

void StartQuizViewController::startExam() {
    openExam();
}

void StartQuizViewController::openExam() {
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    navigation->push(new ExamViewController(setup.features), true);
}
