#pragma once

class ViewController;

// Pushes `screen`, animated, onto the navigation controller holding `from`. Without one nothing
// is shown and the screen is let go. A null screen is ignored.
void pushScreen(ViewController* from, ViewController* screen);
