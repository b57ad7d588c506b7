#include "practice/Screens.h"

#include "frame/ScreenRegistry.h"

void registerPracticeScreens(ScreenRegistry& /*registry*/) {}
