#include "shell/StateSelectionViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "shell/StateListModel.h"
#include "shell/StateSelectionCell.h"
#include "store/SettingsKeys.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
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

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 4, 16, 8);
    searchRow->setSpacing(4);
    searchBar = new QLineEdit(this);
    searchBar->setObjectName(QStringLiteral("searchBar"));
    setRole(searchBar, Role::Search);
    searchBar->setPlaceholderText(L("state_search_placeholder"));
    // The clear button takes its icon from the stylesheet only when the field is polished first.
    searchBar->ensurePolished();
    searchBar->setClearButtonEnabled(true);
    // Editing begins with a tap, not as soon as the screen appears.
    searchBar->setFocusPolicy(Qt::ClickFocus);
    searchBar->addAction(
        QIcon(NamedImage::get(QStringLiteral("ic_search"), {20, 20}, devicePixelRatioF())),
        QLineEdit::LeadingPosition);
    cancel = new QPushButton(L("state_search_cancel"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    setRole(cancel, Role::Text);
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->hide();
    searchRow->addWidget(searchBar, 1);
    searchRow->addWidget(cancel);
    root->addLayout(searchRow);

    tableView2 = new QListView(this);
    tableView2->setObjectName(QStringLiteral("tableView2"));
    tableView2->setUniformItemSizes(true);
    tableView2->setSelectionMode(QAbstractItemView::NoSelection);
    tableView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView2->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tableView2->setFocusPolicy(Qt::NoFocus);
    tableView2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView2->setMouseTracking(true);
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
