#pragma once

// One timed page of the exam: the question, its picture and up to four options, with a countdown
// of 60 seconds while the page is shown. The first option tapped is recorded in the exam entry
// and the pager moves on half a second later; when the time runs out the entry is recorded as
// unanswered and the pager moves on. Forward records nothing; on the last page it reads Finish
// and opens the result.

#include "platform/ViewController.h"
#include "practice/QuestionPageParts.h"
#include "store/Wrappers.h"

#include <memory>
#include <optional>

class ImageView;
class PaddingLabel;
class QLabel;
class QPushButton;
class QTimer;

// What an exam page keeps beyond its own life: the pager deletes a page far from the one shown
// and makes it again, as it was left, when the learner comes back. Its clock goes on from the
// seconds left; a half-second move on after an answer ends with the page.
struct ExamPageProgress {
    static constexpr int secondsPerQuestion = 60;
    int secondsLeft = secondsPerQuestion;
    bool markedAsAnswered = false; // answered or timed out: the countdown never runs again
    std::optional<int> chosen;     // the option tapped (1 to 4), highlighted
};

// What the exam pager hands a page when it makes it.
struct ExamPageSetup {
    ExamQuestionPtr question; // the same object as the exam's entry
    int questionIndex = 0;
    int numberOfQuestions = 0;
    std::shared_ptr<ExamPageProgress> progress; // null: the page keeps its own
};

class ExamQuestionViewController final : public ViewController, public TimedPage {
    Q_OBJECT
public:
    using Setup = ExamPageSetup;
    explicit ExamQuestionViewController(Setup setup = {}, QWidget* parent = nullptr);

    static constexpr int secondsPerQuestion = ExamPageProgress::secondsPerQuestion;
    static constexpr int tickMs = 1000;
    static constexpr int moveOnMs = 500;

    const ExamQuestionPtr& question() const { return setup.question; }
    int questionIndex() const { return setup.questionIndex; }
    int numberOfQuestions() const { return setup.numberOfQuestions; }
    // Whether the page was answered or ran out of time; its countdown never runs again.
    bool isMarkedAsAnswered() const { return setup.progress->markedAsAnswered; }

    // Actions and timer callbacks.
    void answerClicked(int number);
    void onNextClicked();
    void onPreviousClicked();
    void nextQuestionTimerHandler();
    void answeredTimerHandler();

    // The button of option `number` (1 to 4), else nullptr.
    QPushButton* answerButton(int number) const;

    void holdTimers(bool held) override;

signals:
    // Asks the pager to show the page after (before) this one.
    void goToNextPage();
    void goToPreviousPage();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void setupAnswers();
    void setupImage();
    void answerSelected(const QString& text, int number);
    void disableAnswers();
    void highlightAnswer(int number);
    void openResult();
    void stopCountdown();

    TimerHold countdownHold;
    TimerHold moveOnHold;
    Setup setup;
    QTimer* timer = nullptr;         // the move on after an answer; never stopped by leaving
    QTimer* questionTimer = nullptr; // the countdown while the page is shown

    QPushButton* timerLabel = nullptr;
    ImageView* backButton = nullptr;
    QLabel* questionCounter = nullptr;
    QuestionBody body;
    QPushButton* btNext = nullptr;
    QPushButton* btPrevious = nullptr;
};
