#pragma once

// Works through the question bank one question per page: the whole bank in practice mode, or the
// questions last answered wrongly in quiz mode. Practice mode remembers the page reached going
// forward and offers to resume there on the next visit. On the first page a rightward drag takes
// the learner back one screen, like the navigation's edge swipe.

#include "platform/GestureRecognizer.h"
#include "platform/PageViewController.h"
#include "practice/PracticeMode.h"
#include "store/Wrappers.h"

class PanGestureRecognizer;

class PracticePageViewController : public PageViewController,
                                   public PageViewControllerDataSource,
                                   public GestureRecognizerDelegate,
                                   public PracticeNavDelegate,
                                   public PracticeFavoriteDelegate {
    Q_OBJECT
public:
    explicit PracticePageViewController(QWidget* parent = nullptr);

    static constexpr int reviewRequestIndex = 29;

    PracticeMode type = PracticeMode::practice;
    int index = 0;
    QWidget* scrollViewWidget = nullptr;
    PanGestureRecognizer* swipeBackPanGestureRecognizer = nullptr;
    QList<ViewController*> orderedViewControllers;
    QList<QuestionWrapperPtr> features;
    int selectedIndex = 0;

    virtual void setupData();
    virtual void buildPracticePages();
    virtual void buildQuizPages();
    virtual void showContinueAlert();
    // Shows the page at the stored position `savedIndex` and keeps that position stored.
    void jumpToSavedPage(int savedIndex);

    void goToNextPage() override;
    void goToPreviousPage() override;
    void favoriteChanged(const PracticeQuestion& question) override;

    ViewController* viewControllerBefore(ViewController* page) override;
    ViewController* viewControllerAfter(ViewController* page) override;

    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;
    bool gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                   GestureRecognizer* other) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Appends question pages for every wrapper of `features`, in order.
    void buildQuestionPages(PracticeMode pageMode);

private:
    void installSwipeBack();
};
