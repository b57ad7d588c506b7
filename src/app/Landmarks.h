#pragma once

class NavigationController;

// Where the per-screen benchmark taps, built into the app in bench builds only. With
// PERMIT_LANDMARKS=1 in the environment, the app prints, on the turn after its first frame, the
// size of its window ("landmark window W H") and every main-menu row wholly on the window, by the
// key of its entry, as a rectangle in the window's coordinates ("landmark KEY X Y W H").
namespace Landmarks {
void installIfRequested(NavigationController* window);
} // namespace Landmarks
