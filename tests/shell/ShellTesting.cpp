#include "ShellTesting.h"

#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/NamedColor.h"
#include "platform/NavigationController.h"
#include "shell/MainMenuViewController.h"
#include "shell/MenuItemCell.h"
#include "shell/Screens.h"
#include "shell/SettingsItemCell.h"
#include "shell/SettingsViewController.h"

#include <QDir>
#include <QTest>

ShellEnvironment::ShellEnvironment() {
    linkBundleResources();
    NamedColor::reload();
    QDir::addSearchPath(QStringLiteral("images"), bundlePath() + QStringLiteral("/images"));
    Animations::setEnabled(false);
    registerShellScreens(ScreenRegistry::shared());
}

std::unique_ptr<NavigationController> showInWindow(ViewController* root) {
    auto navigation = std::make_unique<NavigationController>(root);
    navigation->resize(390, 844);
    navigation->show();
    return navigation;
}

MenuItemCell* menuCell(const MainMenuViewController* menu, const QString& key) {
    for (MenuItemCell* cell : menu->cells())
        if (cell->section() && cell->section()->key == key)
            return cell;
    return nullptr;
}

SettingsItemCell* settingsCell(const SettingsViewController* settings,
                               SettingsViewModel::RowId id) {
    for (SettingsItemCell* cell : settings->cells())
        if (cell->row() && cell->row()->id == id)
            return cell;
    return nullptr;
}
