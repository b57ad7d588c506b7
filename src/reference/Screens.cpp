#include "reference/Screens.h"

#include "frame/ScreenRegistry.h"

void registerReferenceScreens(ScreenRegistry& /*registry*/) {}
