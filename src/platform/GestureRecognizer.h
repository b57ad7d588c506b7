#pragma once

#include "platform/Listener.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class GestureRecognizer;
class GestureRouter;
class QAbstractAnimation;
class QMouseEvent;

// Answers for a gesture recogniser: whether it may begin, and which other recogniser must wait
// for it to fail. Held weakly by the recogniser when the delegate is a QObject.
class GestureRecognizerDelegate {
public:
    virtual ~GestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer);
    // True when `other` may begin only after `recognizer` has failed.
    virtual bool gestureRecognizerShouldBeRequiredToFailBy(GestureRecognizer* recognizer,
                                                           GestureRecognizer* other);
};

// A touch gesture recognised from the mouse presses on one widget or anything inside it, and the
// moves and release that follow them, wherever Qt delivers those. All recognisers that track the
// same press compete: the first to begin wins and the others fail; a recogniser waits for those it
// is required to fail by, and content pans wait for screen-edge pans. When the gesture changes
// state its targets run. A drag that begins takes the touch from the widget pressed: it gets a
// release far outside itself, so a button under the finger is never clicked by a drag, and the
// moves and the release of the drag reach nothing else. Inside a pager or a scroll area the
// widget pressed loses its touch the same way once the finger wanders past the tap slop, even
// where no drag begins.
class GestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    using Action = std::function<void(GestureRecognizer*)>;
    struct Target {
        QPointer<QObject> context;
        Action action;
    };

    explicit GestureRecognizer(QWidget* view);
    ~GestureRecognizer() override;

    QWidget* view() const { return viewWidget; }
    State state() const { return currentState; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);

    // The action runs while `context` lives.
    void addTarget(QObject* context, Action action);
    QList<Target> targets() const { return targetList; }
    void setTargets(const QList<Target>& targets) { targetList = targets; }

    void setDelegate(GestureRecognizerDelegate* delegate);
    GestureRecognizerDelegate* delegate() const;

    // This recogniser begins only after `other` has failed for the same press.
    void requireToFail(GestureRecognizer* other);

    // The last position of the touch, in the view's coordinates.
    QPointF location() const;

protected:
    struct Sample {
        QPointF global;
        quint64 time = 0;
    };
    const QList<Sample>& samples() const { return track; }

    virtual bool acceptsPress(QPointF /*local*/) const { return true; }
    // Whether a press on `target` (the view or a widget inside it) is this recogniser's to track.
    virtual bool tracksPressOn(QWidget* /*target*/) const { return true; }
    virtual bool isEdgeRecognizer() const { return false; }
    // Whether a drag on the view's content is this recogniser's (a pager's or a list's pan):
    // inside such a view a press that wanders past the tap slop is no tap of the widget pressed.
    virtual bool takesContentDrags() const { return false; }
    // Called for every move and for the release while the gesture is possible or running.
    virtual void moved() = 0;
    virtual void released() = 0;

    // Asks the competition and the delegate; on success the state becomes `winning` and the
    // other recognisers of the press fail.
    bool tryToBegin(State winning);
    void setState(State state);
    void fail();
    bool isActive() const { return currentState == State::Began || currentState == State::Changed; }

private:
    friend class GestureRouter;
    void startTracking(QMouseEvent* event, QWidget* target);
    // Feeds a move or the release of the tracked press; true when the gesture keeps it to itself.
    bool follow(QMouseEvent* event, bool release);
    void stopTracking();
    void reset();
    bool waitsFor(GestureRecognizer* other) const;
    void decideWith(const Sample& sample);

    QWidget* viewWidget;
    State currentState = State::Possible;
    bool enabled = true;
    bool tracking = false;
    QList<Sample> track;
    QList<Target> targetList;
    QList<QPointer<GestureRecognizer>> requiredToFail;
    Listener<GestureRecognizerDelegate> delegateRef;
};

// While `transition` runs (a push or pop sliding, a presented screen coming or going), the window
// of `area` takes no taps or drags, as on a phone: the touch under way there is cancelled, and a
// touch that begins meanwhile is dropped whole, its press, moves and release, even where its
// release comes after the transition. Nothing is held when `transition` is not running.
void holdTouchesWhile(QAbstractAnimation* transition, QWidget* area);
