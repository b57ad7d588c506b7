#pragma once

#include <QString>

class NavigationController;

// With PERMIT_QUIT_AFTER_FIRST_FRAME=1 in the environment, the app ends as soon as its window has
// been painted once, after printing the screen on top, the folder its resources came from and the
// one it loads its modules from, and
// when that frame was shown and where the screen on top stood in it: a start-up check for
// installed copies and for start-up measurements (bench/startup.py).
namespace FirstFrameQuit {
// Watches `window` when the environment asks for it; does nothing otherwise.
void installIfRequested(NavigationController* window);
// The line printed at the first frame: "first frame: <screen class>, bundle <folder>, modules
// <folder>".
QString report(const NavigationController& window);
// The line after it: "first frame at <ns> ns (monotonic clock), top screen at x=<x>", the time
// read now on the clock of CLOCK_MONOTONIC.
QString timing(const NavigationController& window);
} // namespace FirstFrameQuit
