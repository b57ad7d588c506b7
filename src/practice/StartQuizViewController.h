#pragma once

// The exam introduction: what the exam for the selected state looks like (its name, the number
// of questions, the pass mark and the time, a minute per question) with the picture of the kind
// of exam chosen, and the button that starts it.

#include "platform/ViewController.h"
#include "store/ExamHolder.h"

#include <optional>

class ImageView;
class PaddingLabel;
class QLabel;
class QPushButton;

class StartQuizViewController final : public ViewController, public ExamHolderStateDelegate {
    Q_OBJECT
public:
    explicit StartQuizViewController(QWidget* parent = nullptr);

    // Set by the creator before the push.
    int total = 0;                   // the size of the pool the exam was drawn from
    QList<ExamQuestionPtr> features; // the drawn exam
    std::optional<ExamType> section; // the dashboard row; chooses the picture

    ImageView* btnCLose = nullptr;
    QLabel* headerText = nullptr;
    ImageView* imageView = nullptr;
    QLabel* subHeaderText = nullptr;
    PaddingLabel* questionsLabel = nullptr;
    PaddingLabel* passingLabel = nullptr;
    PaddingLabel* timeLabel = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnSubStart = nullptr;

    void stateLoaded(const State& state) override;
    void openExam();

    // Actions.
    void startExam();
    void startQuiz() {}

protected:
    void loadView() override;
    void viewDidLoad() override;
};
