#include "practice/ExamQuestionViewController.h"

#include "frame/views/PaddingLabel.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "practice/ExamResultViewController.h"
#include "practice/QuestionPageParts.h"
#include "practice/ScreenParts.h"
#include "store/ExamHolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int clockIconSize = 20;
} // namespace

ExamQuestionViewController::ExamQuestionViewController(Setup setup, QWidget* parent)
    : ViewController(parent), setup(std::move(setup)) {
    if (!this->setup.progress)
        this->setup.progress = std::make_shared<ExamPageProgress>();
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(moveOnMs);
    connect(timer, &QTimer::timeout, this, &ExamQuestionViewController::answeredTimerHandler);
    questionTimer = new QTimer(this);
    questionTimer->setInterval(tickMs);
    connect(questionTimer, &QTimer::timeout, this,
            &ExamQuestionViewController::nextQuestionTimerHandler);
    nameOutlets({{timer, u"timer"_s}, {questionTimer, u"questionTimer"_s}});
}

void ExamQuestionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    // Header: close the exam, position in the exam, seconds left.
    // A page made again shows what it showed when it went: a timed-out clock stays at 1.
    timerLabel = new QPushButton(QString::number(qMax(1, setup.progress->secondsLeft)), this);
    setRole(timerLabel, Role::Text);
    timerLabel->setFocusPolicy(Qt::NoFocus);
    timerLabel->setIcon(NamedImage::get(QStringLiteral("ic_clock"), {clockIconSize, clockIconSize},
                                        devicePixelRatioF()));
    timerLabel->setIconSize({clockIconSize, clockIconSize});
    ScreenHeader header = makeScreenHeader(
        this, QString(), {.backImage = QStringLiteral("ic_close"), .trailing = timerLabel});
    backButton = header.back;
    questionCounter = header.title;
    setRole(questionCounter, Role::Pill);
    questionCounter->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum); // a pill, no bar
    root->addWidget(header.bar);

    body = makeQuestionBody(this, [this](int number) { answerClicked(number); });
    root->addWidget(body.scroll, 1);

    const BottomBar bottom = makeBottomBar(this);
    btPrevious = new QPushButton(L("Prev"), bottom.bar);
    setRole(btPrevious, Role::Text);
    btNext = new QPushButton(L("Next"), bottom.bar);
    setRole(btNext, Role::Primary);
    btNext->setMinimumWidth(140);
    bottom.row->addWidget(btPrevious);
    bottom.row->addStretch();
    bottom.row->addWidget(btNext);
    root->addWidget(bottom.bar);

    connect(btNext, &QPushButton::clicked, this, &ExamQuestionViewController::onNextClicked);
    connect(btPrevious, &QPushButton::clicked, this,
            &ExamQuestionViewController::onPreviousClicked);

    nameOutlets({{timerLabel, u"timerLabel"_s},
                 {backButton, u"backButton"_s},
                 {questionCounter, u"questionCounter"_s},
                 {btNext, u"btNext"_s},
                 {btPrevious, u"btPrevious"_s}});
}

void ExamQuestionViewController::viewDidLoad() {
    if (setup.questionIndex == 0)
        btPrevious->hide();
    questionCounter->setText(
        QStringLiteral("%1/%2").arg(setup.questionIndex + 1).arg(setup.numberOfQuestions));
    if (setup.question)
        body.questionLabel->setText(QStringLiteral("Q. ") + setup.question->question->q.question);
    setupImage();
    setupAnswers();
    if (setup.progress->chosen) {
        disableAnswers();
        highlightAnswer(*setup.progress->chosen);
    }
    routeBackOneLevel(this, backButton);
}

void ExamQuestionViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (setup.numberOfQuestions == setup.questionIndex + 1)
        btNext->setText(L("Finish"));
    if (!setup.progress->markedAsAnswered)
        questionTimer->start(); // one clock per page, however often it appears
}

void ExamQuestionViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    stopCountdown();
}

void ExamQuestionViewController::stopCountdown() {
    questionTimer->stop();
}

void ExamQuestionViewController::holdTimers(bool held) {
    if (held) {
        countdownHold.hold(questionTimer);
        moveOnHold.hold(timer);
    } else {
        countdownHold.release(questionTimer);
        moveOnHold.release(timer);
    }
}

void ExamQuestionViewController::setupImage() {
    showPicture(body.imageLabel, setup.question ? setup.question->question->q.image : QString());
}

void ExamQuestionViewController::setupAnswers() {
    if (setup.question)
        showOptions(body.options, setup.question->question->q);
}

QPushButton* ExamQuestionViewController::answerButton(int number) const {
    return body.answerButton(number);
}

void ExamQuestionViewController::answerClicked(int number) {
    if (!setup.question)
        return;
    answerSelected(setup.question->question->q.option(number), number);
}

void ExamQuestionViewController::answerSelected(const QString& text, int number) {
    if (!setup.question)
        return;
    setup.progress->markedAsAnswered = true;
    setup.progress->chosen = number;
    disableAnswers();
    stopCountdown();
    // The stored option text, also where the button shows the state's limit.
    setup.question->answeredOption = text;
    setup.question->answeredIndex = setup.questionIndex;
    highlightAnswer(number);
    btNext->setEnabled(false);
    timer->start();
}

void ExamQuestionViewController::disableAnswers() {
    disableOptions(body.options);
}

void ExamQuestionViewController::highlightAnswer(int number) {
    if (QPushButton* button = answerButton(number))
        setLook(button, Look::OptionSelected);
}

void ExamQuestionViewController::nextQuestionTimerHandler() {
    const int secondsLeft = --setup.progress->secondsLeft;
    if (secondsLeft > 0) {
        timerLabel->setText(QString::number(secondsLeft));
        return;
    }
    setup.progress->markedAsAnswered = true;
    if (setup.question) {
        setup.question->answeredOption.reset();
        setup.question->answeredIndex = setup.questionIndex;
    }
    moveToNextPage(btNext, TurnWhen::Later, [this] { emit goToNextPage(); });
    stopCountdown();
}

void ExamQuestionViewController::answeredTimerHandler() {
    moveToNextPage(btNext, TurnWhen::Later, [this] { emit goToNextPage(); });
    timer->stop();
}

void ExamQuestionViewController::onNextClicked() {
    if (setup.numberOfQuestions == setup.questionIndex + 1) {
        openResult();
        return;
    }
    moveToNextPage(btNext, TurnWhen::Now, [this] { emit goToNextPage(); });
}

void ExamQuestionViewController::onPreviousClicked() {
    emit goToPreviousPage();
}

void ExamQuestionViewController::openResult() {
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    navigation->push(new ExamResultViewController({ExamHolder::shared().isPassed()}), true);
}
