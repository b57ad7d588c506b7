#include "shell/StateSelectionViewController.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/NavigationController.h"
#include "platform/TapGestureRecognizer.h"
#include "shell/MainMenuViewController.h"
#include "shell/PushScreen.h"
#include "shell/StateListModel.h"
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

    const ScreenHeader header =
        makeScreenHeader(this, QStringLiteral("ic_back"), L("state_list_title"));
    back = header.back;
    root->addWidget(header.bar);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(16, 4, 16, 8);
    searchRow->setSpacing(4);
    searchBar = new QLineEdit(this);
    searchBar->setProperty("role", "search");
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
    cancel->setProperty("role", "text");
    cancel->setCursor(Qt::PointingHandCursor);
    cancel->setFocusPolicy(Qt::NoFocus);
    cancel->hide();
    searchRow->addWidget(searchBar, 1);
    searchRow->addWidget(cancel);
    root->addLayout(searchRow);

    tableView2 = new QListView(this);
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
    cell = new StateSelectionCell(this);
    cell->setDelegate(this);
    tableView2->setModel(model);
    tableView2->setItemDelegate(cell);

    viewModel.setupData(this);

    connect(searchBar, &QLineEdit::textChanged, this, &StateSelectionViewController::filterStates);
    searchBar->installEventFilter(this);
    connect(cancel, &QPushButton::clicked, this,
            &StateSelectionViewController::searchBarCancelButtonClicked);

    auto* tap = new TapGestureRecognizer(back);
    back->setUserInteractionEnabled(true);
    tap->addTarget(this, [this](GestureRecognizer* g) { backTappedWithGesture(g); });
}

void StateSelectionViewController::reloadData() {
    if (model)
        model->setStates(filteredData);
}

void StateSelectionViewController::filterStates(const QString& text) {
    viewModel.filteredData = viewModel.filter(text);
    filteredData = viewModel.filteredData;
    reloadData();
}

void StateSelectionViewController::stateClicked(const State& state) {
    stateSelectedKey().set(state.title);
    stateSelectedIndexKey().set(state.id);
    pushScreen(this, ScreenRegistry::shared().instantiateByClassName<MainMenuViewController>());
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

void StateSelectionViewController::backTappedWithGesture(GestureRecognizer* gesture) {
    if (!qobject_cast<ImageView*>(gesture->view()))
        return;
    if (NavigationController* navigation = navigationController())
        navigation->pop(true);
}
