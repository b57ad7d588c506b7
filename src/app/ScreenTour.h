#pragma once

class NavigationController;

// The memory benchmark's tour, built into the app in bench builds only. With PERMIT_SCREEN_TOUR=1
// in the environment, the app opens every screen in turn once its first frame is painted (each
// pushed onto the window's stack, painted, and popped again, so that it is freed as a learner's
// way back frees it), prints its resident memory after each and, at the end, the peak and the
// current resident memory of the process, then quits. PERMIT_SCREEN_TOUR=noweb leaves out the
// web feedback form, which loads the web engine.
namespace ScreenTour {
void installIfRequested(NavigationController* window);
} // namespace ScreenTour
