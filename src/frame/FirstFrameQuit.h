#pragma once

#include <QString>

class NavigationController;

// With PERMIT_QUIT_AFTER_FIRST_FRAME=1 in the environment, the app ends as soon as its window has
// been painted once, after printing the screen on top and the folder its resources came from:
// a start-up check for installed copies and for start-up measurements.
namespace FirstFrameQuit {
// Watches `window` when the environment asks for it; does nothing otherwise.
void installIfRequested(NavigationController* window);
// The line printed at the first frame: "first frame: <screen class>, bundle <folder>".
QString report(const NavigationController& window);
} // namespace FirstFrameQuit
