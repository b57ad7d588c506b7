#pragma once

#include "platform/ViewController.h"

#include <QPointer>
#include <optional>

class GestureRecognizer;
class PanGestureRecognizer;
class QAbstractAnimation;

// A stack of screens, the top one shown. Pushing slides the new screen in from the right, popping
// slides the top one out; popped screens are destroyed once they have disappeared. Before the
// window is on the screen (exposed) pushes and pops take no animation: the first frame shows the
// screen that stays. A drag from
// the left edge (the interactive pop recogniser) pops one level as the finger moves. While the
// screens slide, the window takes no taps or drags (holdTouchesWhile). No bar is drawn: screens
// draw their own headers.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root = nullptr, QWidget* parent = nullptr);

    void push(ViewController* controller, bool animated);
    // Returns the screen taken off (destroyed later), or nullptr when only the root is left.
    ViewController* pop(bool animated);
    // Pops every screen above `controller`; nothing happens when it is not on the stack.
    QList<ViewController*> popTo(ViewController* controller, bool animated);
    QList<ViewController*> popToRoot(bool animated);
    // Replaces the stack; the new top slides in as a push when it was not on the stack before,
    // else as a pop.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);
    QList<ViewController*> viewControllers() const;
    ViewController* topViewController() const;

    bool isNavigationBarHidden() const { return barHidden; }
    void setNavigationBarHidden(bool hidden, bool /*animated*/ = false) { barHidden = hidden; }

    // Begins on a rightward drag from the left edge; its delegate decides first. Its targets may
    // be copied onto another pan recogniser inside the top screen to run the same pop.
    PanGestureRecognizer* interactivePopGestureRecognizer() const { return popRecognizer; }

protected:
    QList<ViewController*> visibleChildViewControllers() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Transition {
        QPointer<ViewController> from;
        QPointer<ViewController> to;
        QList<QPointer<ViewController>> removed;
        bool appearance = false;
        QPointer<GestureRecognizer> recognizer; // set while a drag drives it
        QPointer<QAbstractAnimation> animation;
        int id = 0;
        bool loading = false; // its new top is loading its view
    };

    void transition(ViewController* from, ViewController* to, bool push, bool animated,
                    const QList<ViewController*>& removed);
    void complete(bool committed);
    void keep(QAbstractAnimation* animation);
    void finishRunning();
    void interactivePop(GestureRecognizer* recognizer);
    bool insideTop(QWidget* widget) const;
    // Whether the window is on the screen (exposed): a push or pop before then takes no animation.
    bool isOnScreen() const;

    QList<QPointer<ViewController>> stack;
    std::optional<Transition> running;
    PanGestureRecognizer* popRecognizer;
    int transitions = 0;
    bool barHidden = false;
};
