#pragma once

// One page of the practice pager: a question with its picture and up to four options. The first
// tap is judged and shown in colour, with a sound for a right answer and a vibration for a wrong
// one; the outcome is stored as the question's quiz flag. A right answer moves on after a second.

#include "frame/ScreenRegistry.h"
#include "frame/views/AppColors.h"
#include "frame/views/Style.h"
#include "platform/ViewController.h"
#include "practice/PracticeMode.h"
#include "practice/PracticeQuestionViewModel.h"
#include "practice/QuestionPageParts.h"
#include "store/Wrappers.h"

#include <QPointer>

class GestureRecognizer;
class ImageView;
class PaddingLabel;
class QLabel;
class QPushButton;
class QTimer;
class SoundPlayer;

class PracticeQuestionViewController : public ViewController,
                                       public StoryboardLoadable<PracticeQuestionViewController> {
    Q_OBJECT
public:
    explicit PracticeQuestionViewController(QWidget* parent = nullptr);

    // The name of the screen's own storyboard in the screen registry.
    static QString storyboardName() { return ScreenKeys::practiceQuestion.storyboardName(); }

    QuestionWrapperPtr question;
    int numberOfQuestions = 0;
    int questionIndex = 0;
    QPointer<QTimer> timer;
    QPointer<SoundPlayer> player;
    PracticeMode type = PracticeMode::Practice;

    QLabel* titleLabel = nullptr;
    QPushButton* backButton = nullptr;
    QLabel* questionCounter = nullptr;
    QPushButton* notificationsBtn = nullptr;
    QPushButton* shareBtn = nullptr;
    PaddingLabel* questionLabel = nullptr;
    ImageView* imageLabel = nullptr;
    QPushButton* btAnswer1 = nullptr;
    QPushButton* btAnswer2 = nullptr;
    QPushButton* btAnswer3 = nullptr;
    QPushButton* btAnswer4 = nullptr;
    QPushButton* btNext = nullptr;
    QPushButton* btPrevious = nullptr;
    ImageView* btFavorite = nullptr;

    PracticeQuestionViewModel viewModel;

    // Actions.
    void answerClicked(int number);
    void onNextClicked();
    void onPreviousClicked();
    void backTapped();
    void shareTapped();
    void favoriteTappedWithGesture(GestureRecognizer* gesture);
    void nextQuestionTimerHandler();

    virtual void setupAnswers();
    virtual void setupImage();
    virtual void checkAnswer(int number, const QString& text);
    virtual void playSuccessSound();
    virtual void disableAnswers();
    virtual void moveToNextQuestion();
    virtual void markWrongAnswer(int number);
    virtual void toggleFavorite(GestureRecognizer* gesture);
    virtual void shareApp();
    virtual void goNext();
    virtual void updateFavoriteIcon();
    void markCorrectAnswer();
    void vibrate();

    // The button of option `number` (1 to 4), else nullptr.
    QPushButton* answerButton(int number) const;
    // The colour an option's button was marked with; invalid while unmarked.
    static QColor markOf(const QPushButton* button);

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

private:
    OptionButtonList options() const;
    void mark(QPushButton* button, AppColor colour, Look look);
};
