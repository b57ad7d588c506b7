#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "reference/SignDetailsViewController.h"
#include "store/FavoritesHolder.h"

class ImageView;
class QLabel;
class SignGridView;
class SignListModel;

// Every sign marked favourite in the current language, whatever its category, as the tiles of
// the sign grid, or a picture and a line when there is none. A tile opens the sign's details; its
// heart unmarks the sign (or marks it again) and the tile stays until the list is read again.
// Back and the edge swipe return one level.
// Widgets by object name: "backButton", "collectionView", "emptyImage", "emptyLabel".
class FavSignsViewController final : public ViewController,
                                     public FavoritesHolderDelegate,
                                     public SignDetailsProtocol,
                                     public StoryboardLoadable<FavSignsViewController> {
    Q_OBJECT
public:
    explicit FavSignsViewController(QWidget* parent = nullptr);

    static QString storyboardName() {
        return QString::fromLatin1(ScreenKeys::favoriteSignsStoryboard);
    }

    const QList<TrafficSignWrapperPtr>& list() const;

    void favoriteSignsLoaded(const QList<TrafficSignWrapperPtr>& signs) override;
    void signClicked(const TrafficSignWrapperPtr& wrapper);
    void favoriteClicked(const TrafficSign& sign);
    // The sign details changed a mark: the favourites are read again.
    void favoriteStateChanged() override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void fetchFavoriteSigns();

    SignListModel* model = nullptr;
    ImageView* backButton = nullptr;
    SignGridView* collectionView = nullptr;
    ImageView* emptyImage = nullptr;
    QLabel* emptyLabel = nullptr;
};
