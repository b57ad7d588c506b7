#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/StateSelectionViewModel.h"

class BackRoute;
class ImageView;
class QListView;
class SearchBar;
class SearchFilterModel;
class StateListModel;
class StateSelectionCell;

// The last step of onboarding: every state of the content database, filtered as the learner
// types (by the stored or the shown name); tapping one stores it and opens the main menu.
// Widgets by object name: "searchBar", "cancelButton", "tableView2" (the list), "backButton".
class StateSelectionViewController final : public ViewController,
                                           public StoryboardLoadable<StateSelectionViewController> {
    Q_OBJECT
public:
    explicit StateSelectionViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::stateList.storyboardName(); }

    // Shows the states whose stored or shown name contains `text`, ignoring letter case.
    void filterStates(const QString& text);
    // Stores the state and opens the main menu.
    void stateClicked(const State& state);

    // The search bar's editing: the cancel control shows while editing and ends it.
    void searchBarTextDidBeginEditing();
    void searchBarCancelButtonClicked();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    StateSelectionViewModel viewModel;
    StateListModel* model = nullptr;
    SearchFilterModel* search = nullptr;
    StateSelectionCell* cell = nullptr;
    SearchBar* searchBar = nullptr;
    QListView* tableView2 = nullptr;
    ImageView* back = nullptr;
};
