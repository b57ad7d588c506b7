#pragma once

class ViewController;

// Returns from a practice screen to the main menu: the nearest main menu on the navigation stack,
// animated. Nothing happens when the stack holds none.
void popToMainMenu(ViewController* from);
