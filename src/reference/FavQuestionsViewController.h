#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "reference/FavoriteQuestionsViewModel.h"

class ImageView;
class QBListItemCell;
class QLabel;
class QListView;
class QuestionListModel;

// The favourite questions of the current language, as the question bank shows them. A heart tap
// unmarks (or marks again) a question and keeps its row until the list is opened again; with no
// favourite at all, a picture and a text say so. The back control and the edge swipe return one
// level, to the favourites menu. Widgets by object name: "backBtn", "tableView", "emptyLabel",
// "emptyImage".
class FavQuestionsViewController final : public ViewController,
                                         public StoryboardLoadable<FavQuestionsViewController> {
    Q_OBJECT
public:
    explicit FavQuestionsViewController(QWidget* parent = nullptr);

    static QString storyboardName() {
        return QString::fromLatin1(ScreenKeys::favoriteQuestionsStoryboard);
    }

    // Stores the mark a heart has just flipped.
    void favoriteClicked(const QuestionWrapperPtr& question);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    FavoriteQuestionsViewModel viewModel;
    QuestionListModel* list = nullptr;
    QBListItemCell* cell = nullptr;
    ImageView* backBtn = nullptr;
    QListView* tableView = nullptr;
    QLabel* emptyLabel = nullptr;
    ImageView* emptyImage = nullptr;
};
