#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/StateSelectionCell.h"
#include "shell/StateSelectionViewModel.h"

class QLineEdit;
class QListView;
class QPushButton;
class GestureRecognizer;
class ImageView;
class StateListModel;

// The last step of onboarding: every state of the content database, filtered as the learner
// types; tapping one stores it and opens the main menu.
class StateSelectionViewController final : public ViewController,
                                           public StateSelectionCellDelegate,
                                           public StoryboardLoadable<StateSelectionViewController> {
    Q_OBJECT
public:
    explicit StateSelectionViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return QStringLiteral("StatesVC"); }

    StateSelectionViewModel viewModel;
    QList<State> filteredData;
    QLineEdit* searchBar = nullptr;
    QListView* tableView2 = nullptr;

    // Shows the states of the view model whose title contains `text`.
    void filterStates(const QString& text);
    // Shows `filteredData` again.
    void reloadData();

    void stateClicked(const State& state) override;

    // The search bar's editing: the cancel control shows while editing and ends it.
    void searchBarTextDidBeginEditing();
    void searchBarCancelButtonClicked();
    QPushButton* cancelButton() const { return cancel; }

protected:
    void loadView() override;
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void backTappedWithGesture(GestureRecognizer* gesture);

    StateListModel* model = nullptr;
    StateSelectionCell* cell = nullptr;
    QPushButton* cancel = nullptr;
    ImageView* back = nullptr;
};
