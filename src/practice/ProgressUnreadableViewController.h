#pragma once

// The only page of the practice pager when the learner's progress cannot be read: the header of a
// practice page with its way back to the main menu (the back control and the edge swipe), and the
// notice that the progress cannot be read right now.

#include "platform/ViewController.h"

class ImageView;
class QLabel;

struct ProgressUnreadableSetup {
    QString title; // the title of the pages it stands for
};

class ProgressUnreadableViewController final : public ViewController {
    Q_OBJECT
public:
    using Setup = ProgressUnreadableSetup;
    explicit ProgressUnreadableViewController(Setup setup = {}, QWidget* parent = nullptr);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    Setup setup;
    ImageView* backButton = nullptr;
    QLabel* titleLabel = nullptr;
};
