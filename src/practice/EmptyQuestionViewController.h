#pragma once

// The only page of a quiz with no question left to practise: it says so in an alert, shown on the
// turn after the page loads, and offers the way back to the main menu. While it is shown, the
// navigation's edge swipe returns straight to the main menu as well.

#include "platform/ViewController.h"

class ImageView;
class QLabel;

class EmptyQuestionViewController final : public ViewController {
    Q_OBJECT
public:
    explicit EmptyQuestionViewController(QWidget* parent = nullptr);

    void showEmptyAlert();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    ImageView* backButton = nullptr;
    ImageView* emptyImage = nullptr;
    QLabel* emptyText = nullptr;
};
