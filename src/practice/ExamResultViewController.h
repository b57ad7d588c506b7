#pragma once

// Ends every exam: passed or failed, with a picture, and three ways on: the scorecard, the main
// menu, or the same exam again (through the exam dashboard, which opens a new introduction).

#include "platform/ViewController.h"

class ImageView;
class QLabel;
class QPushButton;

class ExamResultViewController final : public ViewController {
    Q_OBJECT
public:
    explicit ExamResultViewController(QWidget* parent = nullptr);

    bool success = false; // set by the creator before the screen loads

    ImageView* backButton = nullptr;
    QLabel* titleText = nullptr;
    QLabel* headerText = nullptr;
    QLabel* subHeaderText = nullptr;
    QLabel* scoreText = nullptr; // "18 of 20 correct"
    ImageView* resultImage = nullptr;
    QPushButton* btnStoryboard = nullptr;
    QPushButton* btnHome = nullptr;
    QPushButton* btnTryAgain = nullptr;

    // Actions.
    void openScoreboard();
    void openHome();
    void tryAgain();

protected:
    void loadView() override;
    void viewDidLoad() override;
};
