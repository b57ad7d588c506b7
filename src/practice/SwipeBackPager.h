#pragma once

// A pager over a fixed number of pages that it makes lazily, by position, when they are shown or
// dragged into view: at most the page shown and its two neighbours are alive once the pages come
// to rest; a page further away is deleted, and made again when the learner comes back to it. The
// neighbours of the page shown are made while the pages are at rest, so a drag finds them made.
// Whatever a page must keep across that lives with its owner (see makePage), never in the page.
// It serves its own pages as their data source, turns to the page after or before the one shown
// on request, and on its first page lets a rightward drag run the navigation's interactive pop
// (one level back); every other drag turns pages. While a drag holds the pages, the clocks of the
// page shown stand still.

#include "platform/GestureRecognizer.h"
#include "platform/PageViewController.h"

#include <QPointer>

#include <map>

class PanGestureRecognizer;

class SwipeBackPager : public PageViewController,
                       public PageViewControllerDataSource,
                       public GestureRecognizerDelegate {
    Q_OBJECT
public:
    ViewController* viewControllerBefore(ViewController* page) override;
    ViewController* viewControllerAfter(ViewController* page) override;
    // Makes the page beside `page` without handing it out: the stored position does not move.
    ViewController* pageToPrepare(ViewController* page, bool after) override;

    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;
    bool gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                   GestureRecognizer* other) override;

    // How many pages there are, alive or not.
    int pageCount() const { return count; }
    // The position of the page shown; -1 while none is.
    int shownPosition() const;
    // The page at `position` while it is alive, else nullptr.
    ViewController* livePage(int position) const;
    // The positions of the pages alive, in order.
    QList<int> livePositions() const;
    // The position of the page last handed out or looked up by the data source.
    int index() const { return lastIndex; }
    // The pan that runs the navigation's pop on the first page; none before the pager stands on a
    // navigation stack.
    PanGestureRecognizer* swipeBackPan() const { return swipeBackPanGestureRecognizer; }

    // Shows the page at `position` (made when needed), without storing anything.
    void showPageAt(int position, bool animated = false);

protected:
    explicit SwipeBackPager(QWidget* parent = nullptr);

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Makes the page at `position` (0 to pageCount() - 1); nullptr when it cannot be made.
    virtual ViewController* makePage(int position) = 0;
    // Runs when the data source hands out the page at `position` going forward; for a page
    // handed out to a drag, once the pages rest again (before the pager leaves the screen at the
    // latest), so that what it does never holds up a frame of the drag.
    virtual void handedOutForward(int /*position*/) {}

    // Sets the number of pages; done once, while the pager loads.
    void setPageCount(int pages) { count = pages; }
    // Shows the first page.
    void showFirstPage();
    // Shows the page after (or before) the one shown.
    void turnPage(bool forward, bool animated = false);
    // The page after `position` as the data source hands it out going forward (it sets `index`).
    ViewController* handOutAfter(int position);
    // Whether a page is shown and the data source has none before it (it sets `index`).
    bool onFirstPage();
    // Adds the swipe-back pan once the pager stands on a navigation stack.
    void installSwipeBack();

private:
    // The page at `position`, made when not alive; nullptr outside the pages.
    ViewController* pageAt(int position);
    int positionOf(const ViewController* page) const;
    // Lets go of the pages further than one position from the page shown.
    void keepNeighboursOnly();
    // Tells the hand-outs made while a drag held the pages.
    void tellHandOuts();

    int count = 0;
    int lastIndex = 0;
    int selectedIndex = 0;     // the page shown first
    QList<int> handOutsToTell; // forward hand-outs made during drags, in order
    std::map<int, QPointer<ViewController>> alive;
    QWidget* scrollViewWidget = nullptr; // the page area the swipe-back pan watches
    PanGestureRecognizer* swipeBackPanGestureRecognizer = nullptr;
};
