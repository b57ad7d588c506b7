#pragma once

#include "platform/ViewController.h"
#include "reference/QBViewModel.h"

class ImageView;
class QBListItemCell;
class QLineEdit;
class SearchBar;
class QListView;
class QPushButton;
class QuestionListModel;
class SearchFilterModel;

// The question bank: every question of the current language with its right answer and a heart,
// filtered by the question text as the learner types. The back control and the edge swipe return
// to the main menu. Widgets by object name: "backBtn", "searchBar", "cancelButton", "tableView".
class QBListViewController final : public ViewController {
    Q_OBJECT
public:
    explicit QBListViewController(QWidget* parent = nullptr);

    // Shows the questions whose text contains `text`, ignoring letter case only; all for "".
    void searchBarTextDidChange(const QString& text);
    // The cancel control shows while editing; it empties the field and ends editing but keeps
    // the rows of the last search until the text is changed again.
    void searchBarTextDidBeginEditing();
    void searchBarCancelButtonClicked();
    // Stores the mark a heart has just flipped.
    void favoriteClicked(const QuestionWrapperPtr& question);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    QBViewModel viewModel;
    QuestionListModel* model = nullptr;
    SearchFilterModel* filteredData = nullptr;
    QBListItemCell* cell = nullptr;
    ImageView* backBtn = nullptr;
    SearchBar* searchRow = nullptr;
    QLineEdit* searchBar = nullptr; // the bar's field
    QPushButton* cancelButton = nullptr;
    QListView* tableView = nullptr;
};
