#pragma once

#include "platform/ViewController.h"
#include "reference/SignDetailsViewController.h"
#include "reference/SignsGridViewModel.h"

class ImageView;
class SearchBar;
class SearchFilterModel;
class SignGridView;
class SignListModel;

// The signs of one category as tiles, three to a row, narrowed by a search of the signs' names.
// A tile opens the sign's details; its heart marks the sign favourite. Back and the edge swipe
// return to the sign categories.
// Widgets by object name: "backButton", "searchBar", "cancelButton", "collectionView".
class SignsGridViewController final : public ViewController, public SignDetailsProtocol {
    Q_OBJECT
public:
    // An empty key shows the first category, "regulation".
    explicit SignsGridViewController(const QString& category = {}, QWidget* parent = nullptr);

    const QString& category() const { return categoryKey; }
    // The signs shown, after the search.
    QList<TrafficSignWrapperPtr> filteredData() const;

    // Shows the signs whose name contains `text`, ignoring letter case, searching the whole
    // category each time.
    void filterSigns(const QString& text);
    void signClicked(const TrafficSignWrapperPtr& wrapper);
    void favoriteClicked(const TrafficSign& sign);
    // The sign details changed a mark (or failed to): the category is read again.
    void favoriteStateChanged() override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadSigns();

    const QString categoryKey;
    SignsGridViewModel viewModel;
    SignListModel* model = nullptr;
    SearchFilterModel* search = nullptr;
    ImageView* backButton = nullptr;
    SearchBar* searchBar = nullptr;
    SignGridView* collectionView = nullptr;
};
