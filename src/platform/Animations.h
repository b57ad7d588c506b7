#pragma once

#include <QList>
#include <QPoint>
#include <functional>

class QAbstractAnimation;
class QObject;
class QWidget;

// The one switch for the platform's transitions (slides, fades). Tests turn it off so that every
// push, pop, page turn and presentation finishes at once, inside the call that starts it.
class Animations final {
public:
    static bool enabled();
    static void setEnabled(bool on);

    // The standard duration of a slide or fade, in milliseconds.
    static constexpr int duration = 300;

    // True when an animated request should really animate.
    static bool run(bool animated) { return animated && enabled(); }

    struct Slide {
        QWidget* widget;
        QPoint to;
    };
    // Moves the widgets together and then calls `done`; at once when `animated` is false or the
    // switch is off. The slide starts a frame in, so that the next frame already shows the widgets
    // on their way; it eases out and ends as soon as every widget stands at its end (the easing's
    // last milliseconds move them by less than a pixel). The running animation is returned (owned
    // by `owner`), else nullptr.
    static QAbstractAnimation* slide(const QList<Slide>& slides, bool animated, QObject* owner,
                                     std::function<void()> done, int milliseconds = duration);
};
