#include "practice/SwipeBackPager.h"

#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/QuestionPageParts.h"

SwipeBackPager::SwipeBackPager(QWidget* parent) : PageViewController(parent) {
    setDataSource(this);
    connect(this, &PageViewController::draggingChanged, this, [this](bool dragging) {
        for (ViewController* page : viewControllers())
            if (auto* timed = dynamic_cast<TimedPage*>(page))
                timed->holdTimers(dragging);
    });
}

void SwipeBackPager::viewWillAppear(bool animated) {
    PageViewController::viewWillAppear(animated);
    installSwipeBack(); // the pager may have loaded before it was put on a navigation stack
}

void SwipeBackPager::installSwipeBack() {
    scrollViewWidget = scrollView();
    NavigationController* navigation = navigationController();
    if (swipeBackPanGestureRecognizer || !scrollViewWidget || !navigation ||
        !navigation->interactivePopGestureRecognizer())
        return;
    // The pan runs the navigation's own interactive pop whenever it may begin.
    auto* pan = new PanGestureRecognizer(scrollViewWidget);
    pan->setTargets(navigation->interactivePopGestureRecognizer()->targets());
    pan->setDelegate(this);
    swipeBackPanGestureRecognizer = pan;
}

void SwipeBackPager::appendPage(ViewController* page) {
    page->setParent(this);
    page->hide();
    orderedViewControllers.append(page);
}

void SwipeBackPager::showFirstPage() {
    if (orderedViewControllers.isEmpty())
        return;
    const bool chosen = selectedIndex > 0 && selectedIndex < orderedViewControllers.size();
    setViewControllers({orderedViewControllers.at(chosen ? selectedIndex : 0)},
                       NavigationDirection::Forward, true);
}

void SwipeBackPager::turnPage(bool forward, bool animated) {
    const QList<ViewController*> shown = viewControllers();
    if (shown.isEmpty())
        return;
    ViewController* page =
        forward ? viewControllerAfter(shown.first()) : viewControllerBefore(shown.first());
    if (page)
        setViewControllers({page},
                           forward ? NavigationDirection::Forward : NavigationDirection::Reverse,
                           animated);
}

ViewController* SwipeBackPager::viewControllerBefore(ViewController* page) {
    const qsizetype position = orderedViewControllers.indexOf(page);
    if (position <= 0) {
        index = 0;
        return nullptr;
    }
    index = int(position - 1);
    return orderedViewControllers.at(index);
}

ViewController* SwipeBackPager::viewControllerAfter(ViewController* page) {
    const qsizetype position = orderedViewControllers.indexOf(page);
    if (position < 0 || position + 1 >= orderedViewControllers.size())
        return nullptr;
    index = int(position + 1);
    handedOutForward(index);
    return orderedViewControllers.at(index);
}

bool SwipeBackPager::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    if (!swipeBackPanGestureRecognizer || recognizer != swipeBackPanGestureRecognizer)
        return true;
    // A drag on a later page turns back a page instead.
    return onFirstPage() && swipeBackPanGestureRecognizer->velocity().x() > 0;
}

bool SwipeBackPager::onFirstPage() {
    const QList<ViewController*> shown = viewControllers();
    return !shown.isEmpty() && !viewControllerBefore(shown.first());
}

bool SwipeBackPager::gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                               GestureRecognizer* other) {
    // Paging waits until the swipe-back pan has failed.
    return swipeBackPanGestureRecognizer && recognizer == swipeBackPanGestureRecognizer &&
           other == panGestureRecognizer();
}
