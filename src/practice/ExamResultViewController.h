#pragma once

// Ends every exam: passed or failed, with a picture, and three ways on: the scorecard, the main
// menu, or the same exam again (through the exam dashboard, which opens a new introduction).

#include "platform/ViewController.h"

class ImageView;
class QLabel;
class QPushButton;

// What the last exam page hands the result screen.
struct ExamResultSetup {
    bool success = false; // the exam was passed
};

class ExamResultViewController final : public ViewController {
    Q_OBJECT
public:
    using Setup = ExamResultSetup;
    explicit ExamResultViewController(Setup setup = {}, QWidget* parent = nullptr);

    bool success() const { return setup.success; }

    // Actions.
    void openScoreboard();
    void openHome();
    void tryAgain();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    const Setup setup;

    ImageView* backButton = nullptr;
    QLabel* titleText = nullptr;
    QLabel* headerText = nullptr;
    QLabel* subHeaderText = nullptr;
    QLabel* scoreText = nullptr; // "18 of 20 correct"
    ImageView* resultImage = nullptr;
    QPushButton* btnStoryboard = nullptr;
    QPushButton* btnHome = nullptr;
    QPushButton* btnTryAgain = nullptr;
};
