#include "platform/NavigationController.h"

#include "platform/Animations.h"
#include "platform/GestureRecognizer.h"
#include "platform/PanGestureRecognizer.h"

#include <QAbstractAnimation>
#include <QWindow>

namespace {
// Released past this part of the width, or flung faster than this, the drag pops.
constexpr qreal popFraction = 1.0 / 3.0;
constexpr qreal flingSpeed = 500;
} // namespace

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : ViewController(parent), popRecognizer(new PanGestureRecognizer(this)) {
    setObjectName(QStringLiteral("navigationController"));
    popRecognizer->setEdges(Qt::LeftEdge);
    popRecognizer->addTarget(this, [this](GestureRecognizer* g) { interactivePop(g); });
    if (root)
        setViewControllers({root}, false);
}

QList<ViewController*> NavigationController::viewControllers() const {
    QList<ViewController*> list;
    for (const auto& vc : stack)
        if (vc)
            list.append(vc);
    return list;
}

ViewController* NavigationController::topViewController() const {
    const auto list = viewControllers();
    return list.isEmpty() ? nullptr : list.last();
}

QList<ViewController*> NavigationController::visibleChildViewControllers() const {
    if (ViewController* top = topViewController())
        return {top};
    return {};
}

void NavigationController::push(ViewController* controller, bool animated) {
    auto list = viewControllers();
    if (!controller || list.contains(controller))
        return;
    list.append(controller);
    setViewControllers(list, animated);
}

ViewController* NavigationController::pop(bool animated) {
    auto list = viewControllers();
    if (list.size() < 2)
        return nullptr;
    ViewController* popped = list.takeLast();
    setViewControllers(list, animated);
    return popped;
}

QList<ViewController*> NavigationController::popTo(ViewController* controller, bool animated) {
    auto list = viewControllers();
    const auto at = list.indexOf(controller);
    if (at < 0)
        return {};
    const auto popped = list.mid(at + 1);
    list.resize(at + 1);
    setViewControllers(list, animated);
    return popped;
}

QList<ViewController*> NavigationController::popToRoot(bool animated) {
    const auto list = viewControllers();
    return list.isEmpty() ? QList<ViewController*>() : popTo(list.first(), animated);
}

void NavigationController::setViewControllers(const QList<ViewController*>& controllers,
                                              bool animated) {
    finishRunning();
    const auto old = viewControllers();
    ViewController* oldTop = topViewController();
    stack.clear();
    for (ViewController* vc : controllers) {
        if (!vc || stack.contains(vc))
            continue;
        if (vc->parentWidget() != this)
            vc->setParent(this); // hidden until shown as the top
        addChildViewController(vc);
        stack.append(vc);
    }
    QList<ViewController*> removed;
    for (ViewController* vc : old)
        if (!stack.contains(vc))
            removed.append(vc);
    ViewController* newTop = topViewController();
    if (newTop == oldTop) {
        transition(nullptr, nullptr, true, false, removed);
        return;
    }
    transition(oldTop, newTop, !old.contains(newTop), animated, removed);
}

void NavigationController::transition(ViewController* from, ViewController* to, bool push,
                                      bool animated, const QList<ViewController*>& removed) {
    QList<QPointer<ViewController>> leaving(removed.cbegin(), removed.cend());
    if (running && running->loading) {
        // The screen being shown pushes or pops as it loads (a start screen pushing the first
        // screen): one transition goes from the screen shown before to the new top.
        from = running->from == to ? nullptr : running->from.data();
        leaving += running->removed;
        if (running->to && running->to != to)
            running->to->hide(); // it never shows
    }
    // Before the window is on the screen nothing slides: its first frame is the one that stays.
    animated = animated && isOnScreen();
    const int id = ++transitions;
    running = Transition{from, to, leaving, isAppeared(), nullptr, nullptr, id, true};
    if (!to) {
        complete(true);
        return;
    }
    to->loadViewIfNeeded();
    if (!running || running->id != id)
        return; // loading it started another transition, which took this one over
    running->loading = false;
    to->setGeometry(rect());
    const int w = width();
    if (from) {
        to->move(push ? w : -w / 3, 0);
        if (push) {
            to->raise();
            // What a screen presented while it loaded (an alert from viewDidLoad) stays above it.
            for (QWidget* host : window()->findChildren<QWidget*>(
                     QStringLiteral("presentationHost"), Qt::FindDirectChildrenOnly))
                host->raise();
        } else
            to->stackUnder(from);
    }
    to->show();
    if (running->appearance) {
        if (from)
            from->beginAppearanceTransition(false, animated);
        to->beginAppearanceTransition(true, animated);
    }
    if (!from) {
        complete(true);
        return;
    }
    const QPoint fromEnd = push ? QPoint(-w / 3, 0) : QPoint(w, 0);
    keep(Animations::slide({{from, fromEnd}, {to, QPoint(0, 0)}}, animated, this,
                           [this] { complete(true); }));
}

bool NavigationController::isOnScreen() const {
    const QWindow* shown = window()->windowHandle();
    return shown && shown->isExposed();
}

void NavigationController::complete(bool committed) {
    if (!running)
        return;
    const Transition done = *running;
    running.reset();
    if (committed) {
        if (done.from && done.from != topViewController())
            done.from->hide();
        if (done.appearance) {
            if (done.from)
                done.from->endAppearanceTransition();
            if (done.to)
                done.to->endAppearanceTransition();
        }
        for (const auto& vc : done.removed) {
            if (!vc || stack.contains(vc))
                continue;
            vc->hide();
            vc->removeFromParentViewController();
            vc->deleteLater();
        }
    } else {
        if (done.to)
            done.to->hide();
        if (done.appearance && done.from && done.to) {
            done.from->beginAppearanceTransition(true, true);
            done.to->beginAppearanceTransition(false, true);
            done.from->endAppearanceTransition();
            done.to->endAppearanceTransition();
        }
    }
    if (ViewController* top = topViewController())
        top->move(0, 0);
}

void NavigationController::keep(QAbstractAnimation* animation) {
    // Without an animation the transition has already completed.
    if (animation && running) {
        running->animation = animation;
        // As on a phone, neither screen takes taps or drags while they slide.
        holdTouchesWhile(animation, this);
    }
}

void NavigationController::finishRunning() {
    // A transition still loading its new top is taken over by the request made meanwhile.
    if (!running || running->loading)
        return;
    if (running->animation)
        running->animation->setCurrentTime(running->animation->totalDuration());
    else if (running->recognizer)
        complete(false); // a new request while a drag pops: the drag gives up
}

bool NavigationController::insideTop(QWidget* widget) const {
    ViewController* top = topViewController();
    return widget == this || (top && (widget == top || top->isAncestorOf(widget)));
}

void NavigationController::interactivePop(GestureRecognizer* recognizer) {
    auto* pan = qobject_cast<PanGestureRecognizer*>(recognizer);
    if (!pan)
        return;
    const int w = qMax(1, width());
    if (pan->state() == GestureRecognizer::State::Began) {
        // Only a screen still on top pops, and only one transition runs at a time.
        if (running || viewControllers().size() < 2 || !insideTop(pan->view()))
            return;
        const auto list = viewControllers();
        ViewController* from = list.last();
        ViewController* to = list.at(list.size() - 2);
        running = Transition{from, to, {from}, isAppeared(), pan, nullptr, ++transitions, false};
        to->setGeometry(rect());
        to->move(-w / 3, 0);
        to->stackUnder(from);
        to->show();
        if (running->appearance) {
            from->beginAppearanceTransition(false, true);
            to->beginAppearanceTransition(true, true);
        }
        return;
    }
    if (!running || running->recognizer != recognizer || running->animation)
        return;
    const qreal progress = qBound(0.0, pan->translation().x() / w, 1.0);
    if (pan->state() == GestureRecognizer::State::Changed) {
        if (running->from)
            running->from->move(int(progress * w), 0);
        if (running->to)
            running->to->move(int(-w / 3 * (1 - progress)), 0);
        return;
    }
    const bool commit = pan->state() == GestureRecognizer::State::Ended &&
                        (progress > popFraction || pan->velocity().x() > flingSpeed);
    if (!running->from || !running->to) {
        complete(false);
        return;
    }
    if (commit)
        stack.removeAll(running->from);
    const qreal remaining = commit ? 1 - progress : progress;
    keep(Animations::slide(
        {{running->from, commit ? QPoint(w, 0) : QPoint(0, 0)},
         {running->to, commit ? QPoint(0, 0) : QPoint(-w / 3, 0)}},
        true, this, [this, commit] { complete(commit); }, int(Animations::duration * remaining)));
}

void NavigationController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    if (running)
        return;
    if (ViewController* top = topViewController())
        top->setGeometry(rect());
}
