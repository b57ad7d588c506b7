#include "shell/StateSelectionViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/SearchRow.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "shell/StateListModel.h"
#include "shell/StateSelectionCell.h"
#include "store/SettingsKeys.h"

#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

StateSelectionViewController::StateSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void StateSelectionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    const ScreenHeader header = makeScreenHeader(this, L("state_list_title"));
    back = header.back;
    back->setObjectName(QStringLiteral("backButton"));
    root->addWidget(header.bar);

    const SearchRow search =
        makeSearchRow(this, L("state_search_placeholder"), L("state_search_cancel"));
    searchBar = search.field;
    cancel = search.cancel;
    root->addLayout(search.row);

    tableView2 = makeListView(this);
    tableView2->setObjectName(QStringLiteral("tableView2"));
    root->addWidget(tableView2, 1);
}

void StateSelectionViewController::viewDidLoad() {
    model = new StateListModel(this);
    search = new SearchFilterModel({StateListModel::TitleRole, Qt::DisplayRole}, this);
    search->setSourceModel(model);
    cell = new StateSelectionCell(this);
    tableView2->setModel(search);
    tableView2->setItemDelegate(cell);
    connect(cell, &StateSelectionCell::stateClicked, this,
            &StateSelectionViewController::stateClicked);

    if (viewModel.setupData())
        model->setStates(viewModel.states);

    connect(searchBar, &QLineEdit::textChanged, this, &StateSelectionViewController::filterStates);
    searchBar->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this,
            &StateSelectionViewController::searchBarCancelButtonClicked);
    routeBackOneLevel(this, back);
}

void StateSelectionViewController::filterStates(const QString& text) {
    search->setSearchText(text);
}

void StateSelectionViewController::stateClicked(const State& state) {
    stateSelectedKey().set(state.title);
    stateSelectedIndexKey().set(state.id);
    pushScreen(this, ScreenKeys::mainMenu);
}

void StateSelectionViewController::searchBarTextDidBeginEditing() {
    cancel->show();
}

void StateSelectionViewController::searchBarCancelButtonClicked() {
    cancel->hide();
    searchBar->clearFocus();
}

bool StateSelectionViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBar && event->type() == QEvent::FocusIn)
        searchBarTextDidBeginEditing();
    return ViewController::eventFilter(watched, event);
}
