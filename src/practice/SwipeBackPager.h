#pragma once

// A pager over a fixed list of pages, built once. It serves its own pages as their data source,
// turns to the page after or before the one shown on request, and on its first page lets a
// rightward drag run the navigation's interactive pop (one level back); every other drag turns
// pages. While a drag holds the pages, the clocks of the page shown stand still.

#include "platform/GestureRecognizer.h"
#include "platform/PageViewController.h"

class PanGestureRecognizer;

class SwipeBackPager : public PageViewController,
                       public PageViewControllerDataSource,
                       public GestureRecognizerDelegate {
    Q_OBJECT
public:
    explicit SwipeBackPager(QWidget* parent = nullptr);

    int index = 0;                       // position of the page last handed out
    QWidget* scrollViewWidget = nullptr; // the page area the swipe-back pan watches
    PanGestureRecognizer* swipeBackPanGestureRecognizer = nullptr;
    QList<ViewController*> orderedViewControllers;
    int selectedIndex = 0; // the page shown first

    ViewController* viewControllerBefore(ViewController* page) override;
    ViewController* viewControllerAfter(ViewController* page) override;

    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;
    bool gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                   GestureRecognizer* other) override;

protected:
    void viewWillAppear(bool animated) override;

    // Takes `page` into the pager's list (it belongs to the pager from now on).
    void appendPage(ViewController* page);
    // Shows the page at `selectedIndex` when it is one past the first, else the first page.
    void showFirstPage();
    // Shows the page after (or before) the one shown.
    void turnPage(bool forward, bool animated = false);
    // Whether a page is shown and the data source has none before it (it sets `index`).
    bool onFirstPage();
    // Runs when the data source hands out the page at `position` going forward.
    virtual void handedOutForward(int /*position*/) {}
    // Adds the swipe-back pan once the pager stands on a navigation stack.
    void installSwipeBack();
};
