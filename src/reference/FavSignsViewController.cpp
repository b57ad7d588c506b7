#include "reference/FavSignsViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/FavoriteRows.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/GridSignCell.h"
#include "reference/SignGridView.h"
#include "reference/SignListModel.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FavSignsViewController::FavSignsViewController(QWidget* parent) : ViewController(parent) {}

void FavSignsViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("fav_signs_title"));
    backButton = header.back;
    root->addWidget(header.bar);

    collectionView = new SignGridView(this);
    root->addWidget(collectionView, 1);

    // The empty state lies over the (then empty) grid.
    auto* empty = new QVBoxLayout(collectionView->viewport());
    empty->setContentsMargins(32, 24, 32, 48);
    empty->setSpacing(20);
    emptyImage = new ImageView(collectionView->viewport());
    emptyImage->setFixedSize(200, 150);
    setNamedImage(emptyImage, QStringLiteral("empty_favorites"));
    emptyLabel = new QLabel(L("fav_signs_empty"), collectionView->viewport());
    setRole(emptyLabel, Role::Empty);
    emptyLabel->setWordWrap(true);
    emptyLabel->setAlignment(Qt::AlignCenter);
    empty->addStretch(1);
    empty->addWidget(emptyImage, 0, Qt::AlignHCenter);
    empty->addWidget(emptyLabel);
    empty->addStretch(2);
    nameOutlets({{backButton, u"backButton"_s},
                 {collectionView, u"collectionView"_s},
                 {emptyImage, u"emptyImage"_s},
                 {emptyLabel, u"emptyLabel"_s}});
}

void FavSignsViewController::viewDidLoad() {
    model = new SignListModel(this);
    collectionView->setModel(model);
    connect(collectionView->cell(), &GridSignCell::signClicked, this,
            &FavSignsViewController::signClicked);
    connect(collectionView->cell(), &GridSignCell::favoriteClicked, this,
            &FavSignsViewController::favoriteClicked);
    // Both the back control and the edge swipe go back one level.
    routeBackOneLevel(this, backButton)->takeOverEdgeSwipe();
    FavoritesHolder::shared().setListener(this);
    fetchFavoriteSigns();
}

void FavSignsViewController::fetchFavoriteSigns() {
    // Without the learner's progress the grid would claim there is no favourite: the notice
    // stands in its place until a later read succeeds.
    if (!FavoritesHolder::shared().fetchFavoriteSigns())
        showUnreadableProgress(collectionView);
}

const QList<TrafficSignWrapperPtr>& FavSignsViewController::list() const {
    static const QList<TrafficSignWrapperPtr> none;
    return model ? model->signs() : none;
}

void FavSignsViewController::favoriteSignsLoaded(const QList<TrafficSignWrapperPtr>& signs) {
    hideUnreadableProgress(collectionView);
    model->setSigns(signs);
    emptyImage->setHidden(!signs.isEmpty());
    emptyLabel->setHidden(!signs.isEmpty());
}

void FavSignsViewController::signClicked(const TrafficSignWrapperPtr& wrapper) {
    presentSignDetails(this, this, wrapper, collectionView->viewport());
}

void FavSignsViewController::favoriteClicked(const TrafficSign& sign) {
    // The tile stays, with the heart it has just flipped, until the list is read again.
    const std::optional<bool> stored = FavoritesHolder::insertOrUpdateQuestion(sign);
    showStoredFavorite(*model, SignListModel::FavoriteRole, SignListModel::isRowOf(sign), stored);
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}

void FavSignsViewController::favoriteStateChanged() {
    fetchFavoriteSigns();
}
