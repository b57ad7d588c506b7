#pragma once

#include "frame/ScreenRegistry.h"

#include <QList>
#include <QString>

#include <functional>

class NavigationController;

// The memory benchmark's tour, built into the app in bench builds only. With PERMIT_SCREEN_TOUR=1
// in the environment, the app opens every screen in turn once its first frame is painted (each
// pushed onto the window's stack, painted, and popped again, so that it is freed as a learner's
// way back frees it), prints its resident memory after each and, at the end, the peak and the
// current resident memory of the process, then quits. PERMIT_SCREEN_TOUR=noweb leaves out the
// web feedback form, which loads the web engine.
namespace ScreenTour {
void installIfRequested(NavigationController* window);

// One screen the tour opens: its name in the tour's lines, the key it stands for, and how it is
// made (empty when the tour has no way to make it, which it then reports).
struct Stop {
    QString name;
    ScreenKey key;
    std::function<ViewController*()> make;
};
// The tour's stops over the registered screens, in their order: a screen made from its key alone
// is a stop of its own, named by its class; one that needs more (a value from its opener, a drawn
// exam) has the stops written for it in the tour, none when another stop shows it. The web form
// comes last, or not at all without `withWeb`.
QList<Stop> stops(const QList<ScreenRegistry::Registered>& screens, bool withWeb);
} // namespace ScreenTour
