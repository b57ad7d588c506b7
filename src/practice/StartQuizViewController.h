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

// What the dashboard hands the introduction of a drawn exam.
struct ExamIntroSetup {
    std::optional<ExamType> section; // the dashboard row; chooses the picture
    QList<ExamQuestionPtr> features; // the drawn exam, handed on to the exam pager
    int total = 0;                   // the size of the pool the exam was drawn from
};

class StartQuizViewController final : public ViewController, public ExamHolderStateDelegate {
    Q_OBJECT
public:
    using Setup = ExamIntroSetup;
    explicit StartQuizViewController(Setup setup = {}, QWidget* parent = nullptr);

    const std::optional<ExamType>& section() const { return setup.section; }
    const QList<ExamQuestionPtr>& features() const { return setup.features; }
    int total() const { return setup.total; }

    void stateLoaded(const State& state) override;
    void openExam();

    // Actions.
    void startExam();
    void startQuiz() {}

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    const Setup setup;

    ImageView* btnCLose = nullptr;
    QLabel* headerText = nullptr;
    ImageView* imageView = nullptr;
    QLabel* subHeaderText = nullptr;
    PaddingLabel* questionsLabel = nullptr;
    PaddingLabel* passingLabel = nullptr;
    PaddingLabel* timeLabel = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnSubStart = nullptr;
};
