#include "reference/SignsGridViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/FavoriteRows.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchBar.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/SearchRow.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/GridSignCell.h"
#include "reference/SignGridView.h"
#include "reference/SignListModel.h"
#include "reference/SignTypeListViewModel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SignsGridViewController::SignsGridViewController(const QString& category, QWidget* parent)
    : ViewController(parent),
      categoryKey(category.isEmpty() ? QStringLiteral("regulation") : category) {}

void SignsGridViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, SignTypeListViewModel::titleOf(categoryKey));
    backButton = header.back;
    root->addWidget(header.bar);

    searchBar = new SearchBar(L("search_sign_placeholder"), L("state_search_cancel"), this);
    root->addWidget(searchBar);

    collectionView = new SignGridView(this);
    root->addWidget(collectionView, 1);
    nameOutlets({{backButton, u"backButton"_s}, {collectionView, u"collectionView"_s}});
}

void SignsGridViewController::viewDidLoad() {
    model = new SignListModel(this);
    search = new SearchFilterModel({Qt::DisplayRole}, this);
    search->setSourceModel(model);
    collectionView->setModel(search);
    showSearchesFromTheTop(collectionView, search);
    connect(collectionView->cell(), &GridSignCell::signClicked, this,
            &SignsGridViewController::signClicked);
    connect(collectionView->cell(), &GridSignCell::favoriteClicked, this,
            &SignsGridViewController::favoriteClicked);
    routeBack(this, backButton, ScreenKeys::signCategories);
    loadSigns();

    connect(searchBar, &SearchBar::textDidChange, this, &SignsGridViewController::filterSigns);
}

void SignsGridViewController::loadSigns() {
    // Without the learner's marks the tiles would show hearts that may be wrong: the notice stands
    // in place of the grid and its search until a later read succeeds.
    const bool read = viewModel.loadSigns(categoryKey);
    searchBar->setVisible(read);
    if (!read) {
        showUnreadableProgress(collectionView);
        return;
    }
    hideUnreadableProgress(collectionView);
    model->setSigns(viewModel.signs());
}

QList<TrafficSignWrapperPtr> SignsGridViewController::filteredData() const {
    QList<TrafficSignWrapperPtr> shown;
    if (!search)
        return shown;
    for (int row = 0; row < search->rowCount(); ++row)
        shown.append(
            search->index(row, 0).data(SignListModel::WrapperRole).value<TrafficSignWrapperPtr>());
    return shown;
}

void SignsGridViewController::filterSigns(const QString& text) {
    search->setSearchText(text);
}

void SignsGridViewController::signClicked(const TrafficSignWrapperPtr& wrapper) {
    presentSignDetails(this, this, wrapper, collectionView->viewport());
}

void SignsGridViewController::favoriteClicked(const TrafficSign& sign) {
    // The tile has flipped its heart already; the grid is not read again.
    const std::optional<bool> stored = SignsGridViewModel::toggleFavorite(sign);
    showStoredFavorite(*model, SignListModel::FavoriteRole, SignListModel::isRowOf(sign), stored);
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}

void SignsGridViewController::favoriteStateChanged() {
    // The search text stays, and so does the filter: the grid keeps matching what the bar shows.
    loadSigns();
}
