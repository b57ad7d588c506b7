#pragma once

// Works through the question bank one question per page: the whole bank in practice mode, or the
// questions last answered wrongly in quiz mode. Practice mode remembers the page reached going
// forward and offers to resume there on the next visit. On the first page a rightward drag takes
// the learner back one screen, like the navigation's edge swipe.

#include "practice/PracticeMode.h"
#include "practice/SwipeBackPager.h"
#include "store/Wrappers.h"

class PracticePageViewController : public SwipeBackPager {
    Q_OBJECT
public:
    explicit PracticePageViewController(PracticeMode mode = PracticeMode::Practice,
                                        QWidget* parent = nullptr);

    static constexpr int reviewRequestIndex = 29;

    PracticeMode type = PracticeMode::Practice;
    QList<QuestionWrapperPtr> features;

    // Virtual so that a test may serve a bank of its own.
    virtual void setupData();
    void buildPracticePages();
    void buildQuizPages();
    void showContinueAlert();
    // Shows the page at the stored position `savedIndex` and keeps that position stored.
    void jumpToSavedPage(int savedIndex);

    // What a page asks for: the page after (before) the one shown, a favourite toggle stored.
    void goToNextPage();
    void goToPreviousPage();
    void favoriteChanged(const PracticeQuestion& question);

    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;

protected:
    void viewDidLoad() override;
    void handedOutForward(int position) override;
    // Appends question pages for every wrapper of `features`, in order.
    void buildQuestionPages(PracticeMode pageMode);
};
