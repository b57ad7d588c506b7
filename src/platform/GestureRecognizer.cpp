#include "platform/GestureRecognizer.h"

#include <QMouseEvent>
#include <QWidget>

namespace {
// The recognisers that track the current press, innermost view first.
QList<QPointer<GestureRecognizer>> arena;
quint64 arenaPress = 0;
} // namespace

bool GestureRecognizerDelegate::gestureRecognizerShouldBegin(GestureRecognizer*) {
    return true;
}

bool GestureRecognizerDelegate::gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer*,
                                                                          GestureRecognizer*) {
    return false;
}

GestureRecognizer::GestureRecognizer(QWidget* view) : QObject(view), viewWidget(view) {
    Q_ASSERT(view);
    view->installEventFilter(this);
}

GestureRecognizer::~GestureRecognizer() {
    arena.removeAll(this);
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

bool GestureRecognizer::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewWidget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && enabled &&
            !viewWidget->testAttribute(Qt::WA_TransparentForMouseEvents))
            startTracking(mouse);
        return false;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        if (!tracking)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const bool release = event->type() == QEvent::MouseButtonRelease;
        // A propagated copy of a move already seen (or one fed by a competitor) is not new. A
        // release always is: tracking stops with it, and a quick click may carry the press's time.
        if (release || mouse->timestamp() > track.last().time) {
            track.append({mouse->globalPosition(), mouse->timestamp()});
            const QPointer<GestureRecognizer> self(this);
            if (release)
                released();
            else
                moved();
            if (!self)
                return true;
        }
        const bool consumed = isActive() || currentState == State::Ended;
        if (release) {
            stopTracking();
        }
        return consumed;
    }
    default:
        return false;
    }
}

void GestureRecognizer::startTracking(QMouseEvent* event) {
    if (event->timestamp() != arenaPress) {
        // A new press: whatever still tracks the old one missed its release.
        const auto stale = arena;
        for (const auto& recognizer : stale)
            if (recognizer)
                recognizer->stopTracking();
        arena.clear();
        arenaPress = event->timestamp();
    }
    if (tracking || !acceptsPress(event->position()))
        return;
    reset();
    tracking = true;
    track.append({event->globalPosition(), event->timestamp()});
    arena.append(this);
}

void GestureRecognizer::stopTracking() {
    if (isActive())
        setState(State::Cancelled);
    tracking = false;
    arena.removeAll(this);
    reset();
}

void GestureRecognizer::reset() {
    currentState = State::Possible;
    track.clear();
}

bool GestureRecognizer::trackingThisPress() const {
    return tracking;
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
    for (const auto& other : arena)
        if (other && other != this && other->currentState == State::Possible)
            other->fail();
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
    arena.removeAll(this);
}
