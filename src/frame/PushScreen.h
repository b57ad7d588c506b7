#pragma once

#include "frame/ScreenKeys.h"

class ViewController;

// Pushes `screen`, animated, onto the navigation controller holding `from`. Without one nothing
// is shown and the screen is let go. A null screen is ignored.
void pushScreen(ViewController* from, ViewController* screen);
// The same with a new screen of the key, from the screen registry.
void pushScreen(ViewController* from, const ScreenKey& key);
