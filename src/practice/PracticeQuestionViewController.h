#pragma once

// One page of the practice pager: a question with its picture and up to four options. The first
// tap is judged and shown in colour, with a sound for a right answer and a vibration for a wrong
// one; the outcome is stored as the question's quiz flag. A right answer moves on after a second.

#include "frame/views/AppColors.h"
#include "frame/views/Style.h"
#include "platform/ViewController.h"
#include "practice/PracticeMode.h"
#include "practice/PracticeQuestionViewModel.h"
#include "practice/QuestionPageParts.h"
#include "store/Wrappers.h"

#include <QPointer>

#include <memory>
#include <optional>

class GestureRecognizer;
class ImageView;
class PaddingLabel;
class QLabel;
class QPushButton;
class QTimer;
class SoundPlayer;

// What a practice page keeps beyond its own life: the pager deletes a page far from the one
// shown and makes it again, judged as before, when the learner comes back.
struct PracticePageProgress {
    std::optional<int> chosen; // the option tapped (1 to 4); none before the first tap
};

// What the pager hands a page when it makes it.
struct PracticePageSetup {
    QuestionWrapperPtr question; // shared with the pager: a favourite mark set here is seen there
    int questionIndex = 0;
    int numberOfQuestions = 0;
    PracticeMode type = PracticeMode::Practice;
    std::shared_ptr<PracticePageProgress> progress; // null: the page keeps its own
};

class PracticeQuestionViewController final : public ViewController, public TimedPage {
    Q_OBJECT
public:
    using Setup = PracticePageSetup;
    explicit PracticeQuestionViewController(Setup setup = {}, QWidget* parent = nullptr);

    const QuestionWrapperPtr& question() const { return setup.question; }
    int questionIndex() const { return setup.questionIndex; }
    int numberOfQuestions() const { return setup.numberOfQuestions; }
    PracticeMode type() const { return setup.type; }

    // Actions.
    void answerClicked(int number);
    void onNextClicked();
    void onPreviousClicked();
    void backTapped();
    void shareTapped();
    void favoriteTappedWithGesture(GestureRecognizer* gesture);
    void nextQuestionTimerHandler();
    // The answer to the favourite toggle just asked for: the heart shows the mark now stored, or,
    // when nothing was stored, the mark as it was, and the learner is told.
    void showStoredFavorite(std::optional<bool> stored);

    // The button of option `number` (1 to 4), else nullptr.
    QPushButton* answerButton(int number) const;
    // The colour an option's button was marked with; invalid while unmarked.
    static QColor markOf(const QPushButton* button);

    void holdTimers(bool held) override;

signals:
    // Asks the pager to show the page after (before) this one.
    void goToNextPage();
    void goToPreviousPage();
    // The learner toggled the favourite mark of the page's question.
    void favoriteChanged(const PracticeQuestion& question);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitBottomBar();
    void setupAnswers();
    void setupImage();
    void checkAnswer(int number, const QString& text);
    // Shows the judgement of option `number`: the right option, and the tapped one when wrong.
    void showJudged(int number);
    void playSuccessSound();
    void disableAnswers();
    void moveToNextQuestion();
    void markWrongAnswer(int number);
    void toggleFavorite(GestureRecognizer* gesture);
    void shareApp();
    void goNext();
    void updateFavoriteIcon();
    void markCorrectAnswer();
    void vibrate();
    void mark(QPushButton* button, AppColor colour, Look look);

    Setup setup;
    PracticeQuestionViewModel viewModel;
    QTimer* timer = nullptr; // the move on a second after a right answer
    TimerHold moveOnHold;
    QPointer<SoundPlayer> player;

    QLabel* titleLabel = nullptr;
    QPushButton* backButton = nullptr;
    QLabel* questionCounter = nullptr;
    QPushButton* notificationsBtn = nullptr;
    QPushButton* shareBtn = nullptr;
    QuestionBody body;
    QPushButton* btNext = nullptr;
    QPushButton* btPrevious = nullptr;
    int textBarMinimum = 0;  // the bottom bar's least width with Prev's text
    bool compactBar = false; // Prev shows the back arrow instead of its text
    ImageView* btFavorite = nullptr;
};
