#include "platform/PageViewController.h"

#include "platform/Animations.h"
#include "platform/PanGestureRecognizer.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QLayout>
#include <QTimer>

namespace {
constexpr qreal turnFraction = 1.0 / 3.0;
constexpr qreal flingSpeed = 500;
// A window with nothing left to paint shows no frame: the neighbours are readied after this.
constexpr int noFrameMs = 100;
} // namespace

// The paging pan starts only for a mostly horizontal drag over a shown page.
class PageViewController::PagingRule final : public GestureRecognizerDelegate {
public:
    explicit PagingRule(PageViewController* pager) : pager(pager) {}
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override {
        const QPointF moved = pager->pagingPan->translation();
        return pager->current && qAbs(moved.x()) > qAbs(moved.y());
    }

private:
    PageViewController* pager;
};

PageViewController::PageViewController(QWidget* parent)
    : ViewController(parent), pageArea(new QWidget(this)),
      pagingPan(new PanGestureRecognizer(pageArea)), pagingRule(std::make_unique<PagingRule>(this)),
      readying(new QTimer(this)) {
    setObjectName(QStringLiteral("pageViewController"));
    pageArea->setObjectName(QStringLiteral("pageScrollView"));
    pagingPan->setDelegate(pagingRule.get());
    pagingPan->addTarget(this, [this](GestureRecognizer* g) { paging(g); });
    readying->setSingleShot(true);
    connect(readying, &QTimer::timeout, this, &PageViewController::prepareNeighbours);
}

PageViewController::~PageViewController() = default;

void PageViewController::setDataSource(PageViewControllerDataSource* dataSource) {
    source.set(dataSource);
}

PageViewControllerDataSource* PageViewController::dataSource() const {
    return source.get();
}

QList<ViewController*> PageViewController::viewControllers() const {
    if (current)
        return {current};
    return {};
}

QList<ViewController*> PageViewController::visibleChildViewControllers() const {
    return viewControllers();
}

void PageViewController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    pageArea->setGeometry(rect());
    if (current && !animation && !drag)
        current->setGeometry(pageArea->rect());
}

void PageViewController::place(ViewController* page, int x) {
    if (page->parentWidget() != pageArea)
        page->setParent(pageArea);
    addChildViewController(page);
    page->loadViewIfNeeded();
    page->setGeometry(pageArea->rect().translated(x, 0));
    page->show();
}

void PageViewController::setViewControllers(const QList<ViewController*>& pages,
                                            NavigationDirection direction, bool animated,
                                            Completion completion) {
    finishRunning();
    ViewController* page = pages.value(0);
    if (!page || page == current) {
        if (completion)
            completion();
        return;
    }
    const bool forward = direction == NavigationDirection::Forward;
    ViewController* from = current;
    place(page, from ? (forward ? pageArea->width() : -pageArea->width()) : 0);
    turn(from, page, forward, animated, completion);
}

void PageViewController::turn(ViewController* from, ViewController* to, bool forward, bool animated,
                              const Completion& completion) {
    current = to;
    const bool appearance = isAppeared();
    if (appearance) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    const QPointer<ViewController> leaving(from);
    const QPointer<ViewController> coming(to);
    const QPointer<PageViewController> pager(this);
    auto done = [leaving, coming, appearance, completion, pager] {
        if (leaving && leaving != coming) {
            leaving->hide();
            leaving->move(0, 0);
        }
        if (appearance) {
            if (leaving)
                leaving->endAppearanceTransition();
            if (coming)
                coming->endAppearanceTransition();
        }
        if (completion)
            completion();
        if (pager)
            pager->settle();
    };
    QList<Animations::Slide> slides{{to, QPoint(0, 0)}};
    if (from)
        slides.append({from, QPoint(forward ? -pageArea->width() : pageArea->width(), 0)});
    animation = Animations::slide(slides, animated && from, this, done);
}

void PageViewController::finishRunning() {
    if (animation)
        animation->setCurrentTime(animation->totalDuration());
    if (drag && drag->shown)
        drag->shown->hide();
    if (current)
        current->move(0, 0);
    drag.reset();
}

ViewController* PageViewController::neighbour(bool forward) {
    auto& slot = forward ? drag->after : drag->before;
    if (!slot) {
        auto* ds = dataSource();
        slot = QPointer<ViewController>(
            ds ? (forward ? ds->viewControllerAfter(current) : ds->viewControllerBefore(current))
               : nullptr);
    }
    return *slot;
}

void PageViewController::paging(GestureRecognizer* recognizer) {
    const auto state = recognizer->state();
    if (state == GestureRecognizer::State::Began) {
        readying->stop();
        stopWaitingForFrame();
        finishRunning();
        if (current) {
            drag = Drag{};
            emit draggingChanged(true);
        }
        return;
    }
    if (!drag || !current)
        return;
    const int w = qMax(1, pageArea->width());
    const qreal dx = pagingPan->translation().x();
    const bool forward = dx < 0;
    ViewController* next = dx == 0 ? nullptr : neighbour(forward);
    if (!drag || !current)
        return; // the data source changed the pages
    if (state == GestureRecognizer::State::Changed) {
        if (drag->shown && drag->shown != next)
            drag->shown->hide();
        drag->shown = next;
        if (!next) {
            current->move(0, 0); // nothing that way: the page stays put
            return;
        }
        if (next->parentWidget() != pageArea || !next->isVisible())
            place(next, 0);
        current->move(int(dx), 0);
        next->move(int(dx) + (forward ? w : -w), 0);
        return;
    }
    const qreal speed = pagingPan->velocity().x();
    const bool turning = next && state == GestureRecognizer::State::Ended &&
                         (qAbs(dx) > w * turnFraction || (forward ? -speed : speed) > flingSpeed);
    const Drag ended = *drag;
    drag.reset();
    emit draggingChanged(false);
    if (turning) {
        if (next->parentWidget() != pageArea || !next->isVisible())
            place(next, forward ? w : -w);
        turn(current, next, forward, true, {});
        return;
    }
    QList<Animations::Slide> slides{{current, QPoint(0, 0)}};
    if (ended.shown)
        slides.append({ended.shown, QPoint(forward ? w : -w, 0)});
    const QPointer<ViewController> aside(ended.shown);
    animation = Animations::slide(slides, true, this, [aside, this] {
        if (aside && aside != current)
            aside->hide();
        settle();
    });
}

void PageViewController::settle() {
    emit pagesSettled();
    // The neighbours are made on the turn after the frame that shows the pages at rest, so that
    // making them never delays a frame of the turn.
    stopWaitingForFrame();
    if (QWidget* top = window(); top != this) {
        frameWatched = top;
        frameWatched->installEventFilter(this);
    }
    readying->start(noFrameMs);
}

void PageViewController::stopWaitingForFrame() {
    if (frameWatched)
        frameWatched->removeEventFilter(this);
    frameWatched = nullptr;
}

bool PageViewController::eventFilter(QObject* watched, QEvent* event) {
    // The window paints its frame while it handles this request.
    if (watched == frameWatched && event->type() == QEvent::UpdateRequest) {
        stopWaitingForFrame();
        readying->start(0);
    }
    return ViewController::eventFilter(watched, event);
}

void PageViewController::prepareNeighbours() {
    stopWaitingForFrame();
    if (!current || drag || (animation && animation->state() == QAbstractAnimation::Running))
        return; // a drag or a turn began first: it asks for what it needs, and settles again
    const QPointer<PageViewController> self(this);
    emit pagesAtRest();
    auto* ds = dataSource();
    if (!self || !ds || !current || drag)
        return;
    const int w = pageArea->width();
    for (const bool after : {true, false}) {
        ViewController* page = ds->pageToPrepare(current, after);
        if (!page || page == current || page->isVisible())
            continue;
        if (page->parentWidget() != pageArea)
            page->setParent(pageArea); // hidden until a drag or a turn shows it
        addChildViewController(page);
        page->loadViewIfNeeded();
        page->setGeometry(pageArea->rect().translated(after ? w : -w, 0));
        page->ensurePolished();
        if (QLayout* layout = page->layout())
            layout->activate();
    }
}
