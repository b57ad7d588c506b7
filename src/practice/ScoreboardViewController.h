#pragma once

// Every question of the exam just taken, in exam order, with the learner's answer, the right one
// and a verdict; favourite marks can be set here. From it the learner takes the same exam again,
// draws a new exam of the same kind, or goes back to the exam dashboard.

#include "platform/ViewController.h"
#include "practice/ScoreCardCells.h"

class ImageView;
class QPushButton;
class RowTable;

// The scorecard's view model: nothing to hold yet.
class ScorecardViewModel {};

class ScoreboardViewController final : public ViewController {
    Q_OBJECT
public:
    explicit ScoreboardViewController(QWidget* parent = nullptr);

    QList<ExamQuestionPtr> list; // the exam, taken from the holder when the screen loads
    ImageView* backBtn = nullptr;
    RowTable* tableView = nullptr;
    QPushButton* btnTryAgain = nullptr;
    QPushButton* btnNewTest = nullptr;
    ScorecardViewModel viewModel;

    // Actions.
    void tryAgainAction();
    void newTestAction();
    void favoriteClicked(const QuestionWrapperPtr& wrapper);

    // The row of each entry of `list`, in order.
    QList<ScoreCardCell*> cells() const;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void reloadData();
};
