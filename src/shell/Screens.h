#pragma once

class ScreenRegistry;

// Registers the screens of this library with the registry, under their storyboard names and
// identifiers.
void registerShellScreens(ScreenRegistry& registry);
