#include "shell/StateSelectionViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchBar.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/SearchRow.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "shell/StateListModel.h"
#include "shell/StateSelectionCell.h"
#include "store/SettingsKeys.h"

#include <QListView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StateSelectionViewController::StateSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void StateSelectionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    const ScreenHeader header = makeScreenHeader(this, L("state_list_title"));
    back = header.back;
    root->addWidget(header.bar);

    searchBar = new SearchBar(L("state_search_placeholder"), L("state_search_cancel"), this);
    root->addWidget(searchBar);

    tableView2 = makeListView(this);
    root->addWidget(tableView2, 1);
    nameOutlets({{back, u"backButton"_s}, {tableView2, u"tableView2"_s}});
}

void StateSelectionViewController::viewDidLoad() {
    model = new StateListModel(this);
    search = new SearchFilterModel({StateListModel::TitleRole, Qt::DisplayRole}, this);
    search->setSourceModel(model);
    cell = new StateSelectionCell(this);
    tableView2->setModel(search);
    showSearchesFromTheTop(tableView2, search);
    tableView2->setItemDelegate(cell);
    connect(cell, &StateSelectionCell::stateClicked, this,
            &StateSelectionViewController::stateClicked);

    if (viewModel.setupData())
        model->setStates(viewModel.states());

    connect(searchBar, &SearchBar::textDidChange, this,
            &StateSelectionViewController::filterStates);
    routeBackOneLevel(this, back);
}

void StateSelectionViewController::filterStates(const QString& text) {
    search->setSearchText(text);
}

void StateSelectionViewController::stateClicked(const State& state) {
    chooseState(state);
    pushScreen(this, ScreenKeys::mainMenu);
}

void StateSelectionViewController::searchBarTextDidBeginEditing() {
    searchBar->searchBarTextDidBeginEditing();
}

void StateSelectionViewController::searchBarCancelButtonClicked() {
    searchBar->searchBarCancelButtonClicked();
}
