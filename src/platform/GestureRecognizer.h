#pragma once

#include "platform/Listener.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>

class GestureRecognizer;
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

// A touch gesture recognised from the mouse events that reach one widget (an event filter on
// it). All recognisers that track the same press compete: the first to begin wins and the others
// fail; a recogniser waits for those it is required to fail by, and content pans wait for
// screen-edge pans. When the gesture changes state its targets run.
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
    virtual bool isEdgeRecognizer() const { return false; }
    // Called for every move and for the release while the gesture is possible or running.
    virtual void moved() = 0;
    virtual void released() = 0;

    // Asks the competition and the delegate; on success the state becomes `winning` and the
    // other recognisers of the press fail.
    bool tryToBegin(State winning);
    void setState(State state);
    void fail();
    bool isActive() const { return currentState == State::Began || currentState == State::Changed; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startTracking(QMouseEvent* event);
    void stopTracking();
    void reset();
    bool waitsFor(GestureRecognizer* other) const;
    void decideWith(const Sample& sample);
    bool trackingThisPress() const;

    QWidget* viewWidget;
    State currentState = State::Possible;
    bool enabled = true;
    bool tracking = false;
    QList<Sample> track;
    QList<Target> targetList;
    QList<QPointer<GestureRecognizer>> requiredToFail;
    Listener<GestureRecognizerDelegate> delegateRef;
};
