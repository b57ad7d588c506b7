#pragma once

// Small pieces the practice and exam screens share: wrapping labels and the way back to the main
// menu from a page's own controls. Back controls and the edge swipe go through routeBack
// (frame/BackRoute.h).

#include "frame/BackRoute.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"

#include <QString>

class QLabel;
class QWidget;
class ViewController;

// A wrapping label of the text role `role`; centred when asked.
QLabel* wrappingLabel(Role role, QWidget* parent, bool centred = false);

// Return to the nearest main menu on the stack, animated; nothing happens when the stack holds
// none.
void popToMainMenu(ViewController* from);
