#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"

#include <QUrl>

#include <optional>

class QPushButton;

// A card asking the learner to rate the app, over a backdrop that darkens a moment after it
// appears. Yes opens the app's store page at the review form and closes the card; No closes it.
// Nothing in the app presents it yet. Widgets by object name: "container", "btNo", "btYes".
class PracticeReviewViewController final : public ViewController,
                                           public StoryboardLoadable<PracticeReviewViewController> {
    Q_OBJECT
public:
    explicit PracticeReviewViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::ratingPrompt.storyboardName(); }

    // How long after loading the backdrop darkens, in milliseconds.
    static constexpr int dimmingDelay = 100;

    void onCancelClicked();
    void onOkClicked();
    void openStoreReview();
    // The address opened at the review form: the page with the one query "action=write-review"
    // in place of any it had; none when the address is not a web address.
    static std::optional<QUrl> reviewUrl(const QString& address);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QWidget* container = nullptr;
    QPushButton* btNo = nullptr;
    QPushButton* btYes = nullptr;
};
