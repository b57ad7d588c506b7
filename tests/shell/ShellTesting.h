#pragma once

#include "ConsoleCapture.h"
#include "TestEnvironment.h"

#include "shell/SettingsViewModel.h"

#include <QStringList>
#include <memory>

class MainMenuViewController;
class MenuItemCell;
class NavigationController;
class SettingsItemCell;
class SettingsViewController;
class ViewController;

// A first launch with the built resources (texts, images, colours), no animations, and the
// screens of this library in the shared registry.
class ShellEnvironment : public TestEnvironment {
public:
    ShellEnvironment();
};

// A phone-sized window whose navigation starts at `root`.
std::unique_ptr<NavigationController> showInWindow(ViewController* root);

// A row by its id, wherever it stands, so that a new row moves no test: the main menu's by its
// entry's key, the settings' by the row's id; null when no row has it.
MenuItemCell* menuCell(const MainMenuViewController* menu, const QString& key);
SettingsItemCell* settingsCell(const SettingsViewController* settings, SettingsViewModel::RowId id);
