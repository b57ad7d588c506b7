#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/SettingRow.h"
#include "shell/SettingsViewModel.h"

#include <QList>

class ImageView;
class NavigationController;
class RowTable;
class SettingsItemCell;
struct State;

// The settings: state and language (each chosen on a sheet), sound and vibration switches, sharing
// the app and the feedback form. Choosing a language rebuilds every window in it: a new main menu
// with new settings above it, while the old picture grows and fades away.
// Widgets by object name: "backBtn", "titleLabel", "tableView" (the rows).
class SettingsViewController final : public ViewController,
                                     public StoryboardLoadable<SettingsViewController> {
    Q_OBJECT
public:
    explicit SettingsViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return QString::fromLatin1(ScreenKeys::settingsStoryboard); }

    const QList<SettingRow>& settingsList() const { return rows; }
    // The row widgets, one per entry of settingsList().
    QList<SettingsItemCell*> cells() const;
    // Where the tapped rows' events go (tests add a provider to see them).
    Analytics<AppEvents>& analytics() { return viewModel.analytics(); }

    // A tap on a row's card: what the row's id does here, then the row's event
    // (SettingsViewModel's table).
    void settingRowClicked(const SettingRow& row);
    // A row's switch was turned: writes the row's setting.
    void switchChanged(const SettingRow& row, bool on);
    void sendSuggestion();
    void showStateSelection();
    void selectState(const State& state);
    void showLanguageSelection();
    // Stores the language and gives every window a new stack in it, also for the language
    // already chosen.
    void changeLanguage(const QString& code);
    void shareApp();
    void showFeedbackForm();
    // Rebuilds the rows from the settings and shows them.
    void setupSettingsList();

    // The windows whose stack a language change replaces: every window shown whose root is a
    // navigation (the scene's window).
    static QList<NavigationController*> windowsToReset();
    // The stack a window gets after a language change: a new main menu with new settings above.
    static QList<ViewController*> makeRootNavigationController();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void presentSheet(ViewController* sheet);

    SettingsViewModel viewModel;
    QList<SettingRow> rows;
    ImageView* backBtn = nullptr;
    RowTable* tableView = nullptr;
};
