#include "practice/SwipeBackPager.h"

#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/QuestionPageParts.h"

#include <QTimer>

#include <utility>

SwipeBackPager::SwipeBackPager(QWidget* parent) : PageViewController(parent) {
    setDataSource(this);
    connect(this, &PageViewController::draggingChanged, this, [this](bool held) {
        for (ViewController* page : viewControllers())
            if (auto* timed = dynamic_cast<TimedPage*>(page))
                timed->holdTimers(held);
    });
    connect(this, &PageViewController::pagesSettled, this, &SwipeBackPager::keepNeighboursOnly);
    connect(this, &PageViewController::pagesAtRest, this, &SwipeBackPager::tellHandOuts);
}

void SwipeBackPager::viewWillAppear(bool animated) {
    PageViewController::viewWillAppear(animated);
    installSwipeBack(); // the pager may have loaded before it was put on a navigation stack
}

void SwipeBackPager::viewWillDisappear(bool animated) {
    PageViewController::viewWillDisappear(animated);
    tellHandOuts();
}

void SwipeBackPager::tellHandOuts() {
    const QList<int> positions = std::exchange(handOutsToTell, {});
    for (int position : positions)
        handedOutForward(position);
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

ViewController* SwipeBackPager::pageAt(int position) {
    if (position < 0 || position >= count)
        return nullptr;
    if (ViewController* page = livePage(position))
        return page;
    ViewController* page = makePage(position);
    if (!page)
        return nullptr;
    page->setParent(this);
    page->hide();
    alive[position] = page;
    return page;
}

ViewController* SwipeBackPager::livePage(int position) const {
    const auto found = alive.find(position);
    return found == alive.end() ? nullptr : found->second.data();
}

QList<int> SwipeBackPager::livePositions() const {
    QList<int> positions;
    for (const auto& [position, page] : alive)
        if (page)
            positions.append(position);
    return positions;
}

int SwipeBackPager::positionOf(const ViewController* page) const {
    if (!page)
        return -1;
    for (const auto& [position, live] : alive)
        if (live == page)
            return position;
    return -1;
}

int SwipeBackPager::shownPosition() const {
    const QList<ViewController*> shown = viewControllers();
    return shown.isEmpty() ? -1 : positionOf(shown.first());
}

void SwipeBackPager::keepNeighboursOnly() {
    const int shown = shownPosition();
    if (shown < 0)
        return;
    for (auto it = alive.begin(); it != alive.end();) {
        if (qAbs(it->first - shown) <= 1) {
            ++it;
            continue;
        }
        if (ViewController* page = it->second) {
            // Gone for good from now on: nothing it started may still reach the pager. Deleted
            // later, as the far page may be the one whose report led here.
            disconnect(page, nullptr, this, nullptr);
            for (QTimer* timer : page->findChildren<QTimer*>())
                timer->stop();
            page->hide();
            page->removeFromParentViewController();
            page->deleteLater();
        }
        it = alive.erase(it);
    }
}

void SwipeBackPager::showFirstPage() {
    const bool chosen = selectedIndex > 0 && selectedIndex < count;
    if (ViewController* page = pageAt(chosen ? selectedIndex : 0))
        setViewControllers({page}, NavigationDirection::Forward, true);
}

void SwipeBackPager::showPageAt(int position, bool animated) {
    const int shown = shownPosition();
    if (ViewController* page = pageAt(position))
        setViewControllers(
            {page}, position >= shown ? NavigationDirection::Forward : NavigationDirection::Reverse,
            animated);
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
    const int position = positionOf(page);
    if (position <= 0) {
        lastIndex = 0;
        return nullptr;
    }
    lastIndex = position - 1;
    return pageAt(lastIndex);
}

ViewController* SwipeBackPager::viewControllerAfter(ViewController* page) {
    const int position = positionOf(page);
    return position < 0 ? nullptr : handOutAfter(position);
}

ViewController* SwipeBackPager::pageToPrepare(ViewController* page, bool after) {
    const int position = positionOf(page);
    return position < 0 ? nullptr : pageAt(position + (after ? 1 : -1));
}

ViewController* SwipeBackPager::handOutAfter(int position) {
    if (position < 0 || position + 1 >= count)
        return nullptr;
    lastIndex = position + 1;
    // What a hand-out does (a stored preference is a file written and synced) waits for the
    // pages to rest when a drag asks.
    if (isDragging())
        handOutsToTell.append(lastIndex);
    else
        handedOutForward(lastIndex);
    return pageAt(lastIndex);
}

bool SwipeBackPager::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    if (!swipeBackPanGestureRecognizer || recognizer != swipeBackPanGestureRecognizer)
        return true;
    // A drag on a later page turns back a page instead.
    return onFirstPage() && swipeBackPanGestureRecognizer->velocity().x() > 0;
}

bool SwipeBackPager::onFirstPage() {
    // Asked on every drag: answered by position, without making the page before.
    const int shown = shownPosition();
    if (shown < 0)
        return false;
    lastIndex = qMax(0, shown - 1);
    return shown == 0;
}

bool SwipeBackPager::gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                               GestureRecognizer* other) {
    // Paging waits until the swipe-back pan has failed.
    return swipeBackPanGestureRecognizer && recognizer == swipeBackPanGestureRecognizer &&
           other == panGestureRecognizer();
}
