#include "practice/ExamQuestionViewController.h"

#include "frame/views/PaddingLabel.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "platform/TapGestureRecognizer.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamScreenParts.h"
#include "practice/ExamViewController.h"
#include "practice/OptionButton.h"
#include "store/ExamHolder.h"
#include "store/StateLimits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int clockIconSize = 20;
constexpr int pictureHeight = 160;
} // namespace

ExamQuestionViewController::ExamQuestionViewController(QWidget* parent) : ViewController(parent) {}

void ExamQuestionViewController::loadView() {
    setProperty("role", "screen");
    setAttribute(Qt::WA_StyledBackground);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header: close the exam, position in the exam, seconds left.
    ScreenHeader header = makeScreenHeader(this, QStringLiteral("ic_close"), QString());
    backButton = header.back;
    questionCounter = header.title;
    questionCounter->setProperty("role", "pill");
    questionCounter->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum); // a pill, no bar
    timerLabel = new QPushButton(QString::number(secondsPerQuestion), header.bar);
    timerLabel->setProperty("role", "text");
    timerLabel->setFocusPolicy(Qt::NoFocus);
    timerLabel->setIcon(NamedImage::get(QStringLiteral("ic_clock"), {clockIconSize, clockIconSize},
                                        devicePixelRatioF()));
    timerLabel->setIconSize({clockIconSize, clockIconSize});
    header.row->removeItem(header.row->itemAt(header.row->count() - 1)); // the balancing space
    header.row->insertStretch(1);
    header.row->addStretch();
    header.row->addWidget(timerLabel);
    root->addWidget(header.bar);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(scroll);
    content->setProperty("role", "screen");
    content->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 8, 16, 16);
    column->setSpacing(12);

    auto* card = new QFrame(content);
    card->setProperty("role", "card");
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(4, 12, 4, 12);
    cardColumn->setSpacing(12);
    questionLabel = new PaddingLabel(card);
    questionLabel->setProperty("role", "question");
    questionLabel->setWordWrap(true);
    imageLabel = new ImageView(card);
    imageLabel->setFixedHeight(pictureHeight);
    cardColumn->addWidget(questionLabel);
    cardColumn->addWidget(imageLabel);
    column->addWidget(card);

    for (QPushButton** slot : {&btAnswer1, &btAnswer2, &btAnswer3, &btAnswer4}) {
        auto* option = new OptionButton(content);
        option->setProperty("role", "option");
        column->addWidget(option);
        *slot = option;
    }
    column->addStretch();
    scroll->setWidget(content);
    root->addWidget(scroll, 1);

    auto* bottom = new QWidget(this);
    bottom->setProperty("role", "bottomBar");
    bottom->setAttribute(Qt::WA_StyledBackground);
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(16, 8, 16, 8);
    btPrevious = new QPushButton(L("Prev"), bottom);
    btPrevious->setProperty("role", "text");
    btNext = new QPushButton(L("Next"), bottom);
    btNext->setProperty("role", "primary");
    btNext->setMinimumWidth(140);
    bottomRow->addWidget(btPrevious);
    bottomRow->addStretch();
    bottomRow->addWidget(btNext);
    root->addWidget(bottom);

    for (int number = 1; number <= 4; ++number)
        connect(answerButton(number), &QPushButton::clicked, this,
                [this, number] { answerClicked(number); });
    connect(btNext, &QPushButton::clicked, this, &ExamQuestionViewController::onNextClicked);
    connect(btPrevious, &QPushButton::clicked, this,
            &ExamQuestionViewController::onPreviousClicked);
}

void ExamQuestionViewController::viewDidLoad() {
    if (questionIndex == 0)
        btPrevious->hide();
    questionCounter->setText(QStringLiteral("%1/%2").arg(questionIndex + 1).arg(numberOfQuestions));
    if (question)
        questionLabel->setText(QStringLiteral("Q. ") + question->question->q.question);
    setupImage();
    setupAnswers();
    auto* tap = new TapGestureRecognizer(backButton);
    tap->addTarget(this, [this](GestureRecognizer* g) { backTappedWithGesture(g); });
    backButton->setUserInteractionEnabled(true);
}

void ExamQuestionViewController::viewWillAppear(bool animated) {
    ViewController::viewWillAppear(animated);
    if (numberOfQuestions == questionIndex + 1)
        btNext->setText(L("Finish"));
    if (!markedAsAnswered) {
        stopCountdown(); // one clock per page, however often it appears
        questionTimer = new QTimer(this);
        questionTimer->setInterval(tickMs);
        connect(questionTimer, &QTimer::timeout, this,
                &ExamQuestionViewController::nextQuestionTimerHandler);
        questionTimer->start();
    }
}

void ExamQuestionViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    stopCountdown();
}

void ExamQuestionViewController::stopCountdown() {
    if (questionTimer) {
        questionTimer->stop();
        questionTimer->deleteLater();
        questionTimer = nullptr;
    }
}

void ExamQuestionViewController::setupImage() {
    const QString image = question ? question->question->q.image : QString();
    imageLabel->setVisible(!image.isEmpty());
    if (!image.isEmpty())
        setNamedImage(imageLabel, image);
}

void ExamQuestionViewController::setupAnswers() {
    if (!question)
        return;
    const PracticeQuestion& q = question->question->q;
    btAnswer1->setText(displayedOptionText(q, q.a, LimitPlace::FirstOptionButton));
    btAnswer2->setText(q.b);
    btAnswer3->setText(q.c);
    btAnswer4->setText(q.d);
    btAnswer4->setVisible(!q.d.isEmpty());
}

QPushButton* ExamQuestionViewController::answerButton(int number) const {
    switch (number) {
    case 1:
        return btAnswer1;
    case 2:
        return btAnswer2;
    case 3:
        return btAnswer3;
    case 4:
        return btAnswer4;
    default:
        return nullptr;
    }
}

void ExamQuestionViewController::answerClicked(int number) {
    if (!question)
        return;
    const PracticeQuestion& q = question->question->q;
    const QString texts[] = {q.a, q.b, q.c, q.d};
    answerSelected(texts[number - 1], number);
}

void ExamQuestionViewController::answerSelected(const QString& text, int number) {
    if (!question)
        return;
    markedAsAnswered = true;
    disableAnswers();
    stopCountdown();
    // The stored option text, also where the button shows the state's limit.
    question->answeredOption = text;
    question->answeredIndex = questionIndex;
    highlightAnswer(number);
    btNext->setEnabled(false);
    if (timer)
        timer->deleteLater();
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(moveOnMs);
    connect(timer, &QTimer::timeout, this, &ExamQuestionViewController::answeredTimerHandler);
    timer->start();
}

void ExamQuestionViewController::disableAnswers() {
    for (int number = 1; number <= 4; ++number)
        answerButton(number)->setEnabled(false);
}

void ExamQuestionViewController::highlightAnswer(int number) {
    if (QPushButton* button = answerButton(number))
        setStyleProperty(button, "state", QStringLiteral("selected"));
}

void ExamQuestionViewController::nextQuestionTimerHandler() {
    --secondsLeft;
    if (secondsLeft > 0) {
        timerLabel->setText(QString::number(secondsLeft));
        return;
    }
    markedAsAnswered = true;
    if (question) {
        question->answeredOption.reset();
        question->answeredIndex = questionIndex;
    }
    QTimer::singleShot(0, this, [this] {
        btNext->setEnabled(true);
        if (delegate)
            delegate->goToNextPage();
    });
    stopCountdown();
}

void ExamQuestionViewController::answeredTimerHandler() {
    QTimer::singleShot(0, this, [this] {
        if (delegate)
            delegate->goToNextPage();
        btNext->setEnabled(true);
    });
    if (timer)
        timer->stop();
}

void ExamQuestionViewController::onNextClicked() {
    if (numberOfQuestions == questionIndex + 1) {
        openResult();
        return;
    }
    if (delegate)
        delegate->goToNextPage();
    QTimer::singleShot(0, this, [this] { btNext->setEnabled(true); });
}

void ExamQuestionViewController::onPreviousClicked() {
    if (delegate)
        delegate->goToPreviousPage();
}

void ExamQuestionViewController::openResult() {
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* result = new ExamResultViewController;
    result->success = ExamHolder::shared().isPassed();
    navigation->push(result, true);
}

void ExamQuestionViewController::backTappedWithGesture(GestureRecognizer* recognizer) {
    if (!tappedOnImage(recognizer))
        return;
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
