#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "reference/FavoriteCategoryItemCell.h"

#include <QList>

class ImageView;
class RowTable;

// The favourites menu: two rows, the favourite questions and the favourite signs; a tap on a
// row's card opens that list above the menu. The back control and the edge swipe return to the
// main menu. Widgets by object name: "backButton", "tableView" (the rows).
class FavoritesSelectionViewController final
    : public ViewController,
      public StoryboardLoadable<FavoritesSelectionViewController> {
    Q_OBJECT
public:
    explicit FavoritesSelectionViewController(QWidget* parent = nullptr);

    static QString storyboardName() {
        return QString::fromLatin1(ScreenKeys::favoritesMenuStoryboard);
    }

    const QList<FavType>& categories() const { return rows; }

    // Opens the list of the row: 0 the favourite questions, 1 the favourite signs.
    void favoriteCategoryClicked(const FavType& row);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void setupCategories();

    QList<FavType> rows;
    ImageView* backButton = nullptr;
    RowTable* tableView = nullptr;
};
