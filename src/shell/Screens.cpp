#include "shell/Screens.h"

#include "frame/ScreenRegistry.h"

void registerShellScreens(ScreenRegistry& /*registry*/) {}
