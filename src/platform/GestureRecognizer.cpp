#include "platform/GestureRecognizer.h"

#include "platform/ModalLayer.h"
#include "platform/ScrollViewPan.h"
#include "platform/TapGestureRecognizer.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

// Watches every mouse event of the application: a press starts the recognisers of the widget
// pressed and of all the widgets around it up to the screen presented on top, and the moves and
// the release go to those that track it, whichever widget Qt delivers them to (the widget that
// took the press keeps getting them). The second of two quick presses, which Qt delivers as a
// double click instead of a press, is a press like the first. While a window holds its touches
// (a screen slides in or out), a touch there reaches nothing, neither widgets nor recognisers.
class GestureRouter final : public QObject {
public:
    static GestureRouter& instance() {
        static auto* router = [] {
            auto* made = new GestureRouter(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        return *router;
    }

    // The recognisers that track the current press, innermost view first.
    QList<QPointer<GestureRecognizer>> arena;

    // The widget pressed loses the touch to a drag: a release far outside it ends its press
    // without a click.
    void cancelTouch() {
        if (!pressed || touchCancelled)
            return;
        touchCancelled = true;
        const QPointF far(-100000, -100000);
        QMouseEvent release(QEvent::MouseButtonRelease, far, far, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        release.setTimestamp(pressTime);
        cancelling = true;
        QCoreApplication::sendEvent(pressed, &release);
        cancelling = false;
    }

    void hold(QAbstractAnimation* transition, QWidget* window) {
        if (!transition || transition->state() == QAbstractAnimation::Stopped)
            return;
        forgetEndedHolds();
        holds.append({transition, window});
        // A finger already down there loses its touch (its own release, under way, ends it anyway):
        // the widget pressed gets a release far outside itself, the rest of the touch is dropped.
        if (pressing && !releasing && pressed && pressed->window() == window) {
            cancelTouch();
            pressing = false;
            dropping = true;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The event's type first: every object of the process passes here, including the web
        // engine's, and only mouse events concern the recognisers.
        if (cancelling)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
            type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool pressType =
            type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (pressType && mouse->button() == Qt::LeftButton && isHeld(widget)) {
            stopAll();
            pressing = false;
            dropping = true;
            return true;
        }
        if (type == QEvent::MouseButtonDblClick)
            return pressAgain(widget, mouse);
        if (type == QEvent::MouseButtonPress) {
            press(widget, mouse);
            return false;
        }
        if (dropping) {
            // The rest of a touch that began, or was cancelled, while its window held its touches.
            stopAll();
            if (type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton)
                dropping = false;
            return true;
        }
        return follow(mouse, type == QEvent::MouseButtonRelease);
    }

private:
    using QObject::QObject;

    // A finger has no double click: the second tap is delivered as a press, so that every
    // recogniser, button and list row counts it. A text field keeps it (it selects a word).
    bool pressAgain(QWidget* target, QMouseEvent* click) {
        if (qobject_cast<QLineEdit*>(target)) {
            press(target, click);
            return false;
        }
        QMouseEvent again(QEvent::MouseButtonPress, click->position(), click->scenePosition(),
                          click->globalPosition(), click->button(), click->buttons(),
                          click->modifiers(), click->pointingDevice());
        again.setTimestamp(click->timestamp());
        QCoreApplication::sendEvent(target, &again);
        return true;
    }

    void press(QWidget* target, QMouseEvent* event) {
        if (event->button() != Qt::LeftButton)
            return;
        // The copies Qt hands to the parents of a widget that ignored the press are not new.
        if (pressing && pressTime == event->timestamp() && pressGlobal == event->globalPosition())
            return;
        stopAll();
        dropping = false;
        pressTime = event->timestamp();
        pressGlobal = event->globalPosition();
        pressed = target;
        pressing = true;
        touchCancelled = false;
        insideDraggable = false;
        // Under a presented screen nothing hears the touch; inside it, nothing around it does.
        if (ModalLayer::isCovered(target))
            return;
        for (QWidget* view = target; view; view = view->parentWidget()) {
            ScrollViewPan::attachTo(view);
            const auto here = view->findChildren<GestureRecognizer*>(Qt::FindDirectChildrenOnly);
            for (GestureRecognizer* recognizer : here)
                recognizer->startTracking(event, target);
            if (qobject_cast<ModalLayer*>(view))
                break;
        }
        insideDraggable = std::any_of(arena.cbegin(), arena.cend(), [](const auto& recognizer) {
            return recognizer && recognizer->takesContentDrags();
        });
    }

    bool follow(QMouseEvent* event, bool release) {
        if (!pressing)
            return false;
        if (!release && insideDraggable &&
            (event->globalPosition() - pressGlobal).manhattanLength() > TapGestureRecognizer::slop)
            cancelTouch();
        bool consumed = false;
        const auto tracking = arena;
        releasing = release;
        for (const auto& recognizer : tracking)
            if (recognizer && recognizer->follow(event, release))
                consumed = true;
        releasing = false;
        if (release) {
            stopAll();
            pressing = false;
        }
        return consumed;
    }

    void stopAll() {
        const auto stale = arena;
        for (const auto& recognizer : stale)
            if (recognizer)
                recognizer->stopTracking();
        arena.clear();
    }

    void forgetEndedHolds() {
        holds.removeIf([](const Hold& held) {
            return !held.transition || !held.window ||
                   held.transition->state() == QAbstractAnimation::Stopped;
        });
    }

    // Whether a transition running in `widget`'s window holds its touches.
    bool isHeld(const QWidget* widget) {
        forgetEndedHolds();
        const QWidget* window = widget->window();
        return std::any_of(holds.cbegin(), holds.cend(),
                           [window](const Hold& held) { return held.window == window; });
    }

    struct Hold {
        QPointer<QAbstractAnimation> transition;
        QPointer<QWidget> window;
    };
    QList<Hold> holds;
    QPointer<QWidget> pressed;
    bool pressing = false;  // between a press and its release
    bool releasing = false; // while the recognisers follow the release
    bool dropping = false;  // until the release of a touch that reaches nothing
    quint64 pressTime = 0;
    QPointF pressGlobal;
    bool touchCancelled = false;
    bool insideDraggable = false;
    bool cancelling = false;
};

bool GestureRecognizerDelegate::gestureRecognizerShouldBegin(GestureRecognizer*) {
    return true;
}

bool GestureRecognizerDelegate::gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer*,
                                                                          GestureRecognizer*) {
    return false;
}

GestureRecognizer::GestureRecognizer(QWidget* view) : QObject(view), viewWidget(view) {
    Q_ASSERT(view);
    GestureRouter::instance();
}

GestureRecognizer::~GestureRecognizer() {
    GestureRouter::instance().arena.removeAll(this);
}

void GestureRecognizer::setEnabled(bool on) {
    if (enabled == on)
        return;
    enabled = on;
    if (!on && tracking) {
        if (isActive())
            setState(State::Cancelled);
        stopTracking();
    }
}

void GestureRecognizer::addTarget(QObject* context, Action action) {
    targetList.append({context, std::move(action)});
}

void GestureRecognizer::setDelegate(GestureRecognizerDelegate* delegate) {
    delegateRef.set(delegate);
}

GestureRecognizerDelegate* GestureRecognizer::delegate() const {
    return delegateRef.get();
}

void GestureRecognizer::requireToFail(GestureRecognizer* other) {
    requiredToFail.append(other);
}

QPointF GestureRecognizer::location() const {
    return track.isEmpty() ? QPointF() : viewWidget->mapFromGlobal(track.last().global);
}

void GestureRecognizer::startTracking(QMouseEvent* event, QWidget* target) {
    if (tracking || !enabled || viewWidget->testAttribute(Qt::WA_TransparentForMouseEvents) ||
        !viewWidget->isEnabled() || !tracksPressOn(target) ||
        !acceptsPress(viewWidget->mapFromGlobal(event->globalPosition())))
        return;
    reset();
    tracking = true;
    track.append({event->globalPosition(), event->timestamp()});
    GestureRouter::instance().arena.append(this);
}

bool GestureRecognizer::follow(QMouseEvent* event, bool release) {
    if (!tracking)
        return false;
    // A release always counts: tracking stops with it, and a quick click may carry the press's
    // time. A move no newer than the last one seen is a copy.
    if (release || event->timestamp() > track.last().time) {
        track.append({event->globalPosition(), event->timestamp()});
        const QPointer<GestureRecognizer> self(this);
        if (release)
            released();
        else
            moved();
        if (!self)
            return true;
    }
    return isActive() || currentState == State::Ended;
}

void GestureRecognizer::stopTracking() {
    if (isActive())
        setState(State::Cancelled);
    tracking = false;
    GestureRouter::instance().arena.removeAll(this);
    reset();
}

void GestureRecognizer::reset() {
    currentState = State::Possible;
    track.clear();
}

bool GestureRecognizer::waitsFor(GestureRecognizer* other) const {
    if (other->isEdgeRecognizer() && !isEdgeRecognizer())
        return true;
    if (requiredToFail.contains(other))
        return true;
    auto* otherDelegate = other->delegate();
    return otherDelegate && otherDelegate->gestureRecognizerShouldBeRequiredToFailBy(
                                other, const_cast<GestureRecognizer*>(this));
}

void GestureRecognizer::decideWith(const Sample& sample) {
    if (!tracking || currentState != State::Possible)
        return;
    if (sample.time > track.last().time) {
        track.append(sample);
        moved();
    }
}

bool GestureRecognizer::tryToBegin(State winning) {
    const QPointer<GestureRecognizer> self(this);
    auto& arena = GestureRouter::instance().arena;
    const auto competitors = arena;
    for (const auto& other : competitors) {
        if (!other || other == this || other->currentState != State::Possible || !waitsFor(other))
            continue;
        other->decideWith(track.last());
        if (!self)
            return false;
        if (other && other->currentState != State::Possible &&
            other->currentState != State::Failed) {
            fail();
            return false;
        }
    }
    if (auto* d = delegate(); d && !d->gestureRecognizerShouldBegin(this)) {
        if (self)
            fail();
        return false;
    }
    if (!self || !tracking)
        return false;
    const auto losers = arena;
    for (const auto& other : losers)
        if (other && other != this && other->currentState == State::Possible)
            other->fail();
    if (winning == State::Began)
        GestureRouter::instance().cancelTouch();
    if (!self)
        return false;
    setState(winning);
    return true;
}

void GestureRecognizer::setState(State state) {
    currentState = state;
    const auto targets = targetList;
    const QPointer<GestureRecognizer> self(this);
    for (const auto& target : targets) {
        if (target.context && target.action)
            target.action(this);
        if (!self)
            return;
    }
}

void GestureRecognizer::fail() {
    currentState = State::Failed;
    tracking = false;
    GestureRouter::instance().arena.removeAll(this);
}

void holdTouchesWhile(QAbstractAnimation* transition, QWidget* area) {
    if (area)
        GestureRouter::instance().hold(transition, area->window());
}
