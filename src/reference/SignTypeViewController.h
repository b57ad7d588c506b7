#pragma once

#include "platform/ViewController.h"
#include "reference/SignTypeListViewModel.h"

class ImageView;
class RowTable;
class SignCategoryItemCell;

// The entrance to the sign catalogue: one card per sign category, in a fixed order; tapping a
// card opens the sign grid of that category. Back and the edge swipe return to the main menu.
// Widgets by object name: "backButton", "tableView" (the cards, each a SignCategoryItemCell).
class SignTypeViewController final : public ViewController {
    Q_OBJECT
public:
    explicit SignTypeViewController(QWidget* parent = nullptr);

    // The categories shown, titles in the language current when the screen loaded.
    const QList<SignCategory>& categories() const { return viewModel.categories(); }

    // Opens the grid of a known category; prints "unknown menu" for any other key.
    void signCategoryClicked(const QString& key);
    void openSignsGrid(const QString& key);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    SignTypeListViewModel viewModel;
    ImageView* backButton = nullptr;
    RowTable* tableView = nullptr;
};
