#pragma once

// Every question of the exam just taken, in exam order, with the learner's answer, the right one
// and a verdict; favourite marks can be set here. From it the learner takes the same exam again,
// draws a new exam of the same kind, or goes back to the exam dashboard.

#include "platform/ViewController.h"
#include "store/Wrappers.h"

class ImageView;
class QListView;
class QPushButton;
class ScoreCardModel;

// The scorecard's view model: nothing to hold yet.
class ScorecardViewModel {};

class ScoreboardViewController final : public ViewController {
    Q_OBJECT
public:
    explicit ScoreboardViewController(QWidget* parent = nullptr);

    // The exam shown, taken from the holder when the screen loads.
    const QList<ExamQuestionPtr>& list() const { return exam; }

    // Actions.
    void tryAgainAction();
    void newTestAction();
    void favoriteClicked(const QuestionWrapperPtr& wrapper);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QList<ExamQuestionPtr> exam;
    ImageView* backBtn = nullptr;
    QListView* tableView = nullptr;
    QPushButton* btnTryAgain = nullptr;
    QPushButton* btnNewTest = nullptr;
    ScoreCardModel* model = nullptr;
    ScorecardViewModel viewModel;
};
