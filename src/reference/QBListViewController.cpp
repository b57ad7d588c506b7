#include "reference/QBListViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/SearchRow.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "reference/QBListItemCell.h"
#include "reference/QuestionListModel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

QBListViewController::QBListViewController(QWidget* parent) : ViewController(parent) {}

void QBListViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("qb_title"));
    backBtn = header.back;
    backBtn->setObjectName(QStringLiteral("backBtn"));
    root->addWidget(header.bar);

    const SearchRow search = makeSearchRow(this, L("qb_search_placeholder"), L("qb_search_cancel"));
    searchBar = search.field;
    cancelButton = search.cancel;
    root->addLayout(search.row);

    tableView = makeListView(this, false);
    tableView->setObjectName(QStringLiteral("tableView"));
    root->addWidget(tableView, 1);
}

void QBListViewController::viewDidLoad() {
    model = new QuestionListModel(this);
    filteredData = new SearchFilterModel({QuestionListModel::QuestionRole}, this);
    filteredData->setSourceModel(model);
    cell = new QBListItemCell(QBListItemCell::SmallAnswer::Top, this);
    tableView->setModel(filteredData);
    tableView->setItemDelegate(cell);
    connect(cell, &QBListItemCell::favoriteClicked, this, &QBListViewController::favoriteClicked);

    if (viewModel.setupData())
        model->setQuestions(viewModel.list);

    routeBack(this, backBtn, ScreenKeys::mainMenu);
    // Typing (and the field's clear control) searches; emptying the field by cancel does not.
    connect(searchBar, &QLineEdit::textEdited, this, &QBListViewController::searchBarTextDidChange);
    searchBar->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this,
            &QBListViewController::searchBarCancelButtonClicked);
}

void QBListViewController::searchBarTextDidChange(const QString& text) {
    filteredData->setSearchText(text);
}

void QBListViewController::searchBarTextDidBeginEditing() {
    cancelButton->show();
}

void QBListViewController::searchBarCancelButtonClicked() {
    cancelButton->hide();
    searchBar->setText(QString());
    searchBar->clearFocus();
}

void QBListViewController::favoriteClicked(const QuestionWrapperPtr& question) {
    QBViewModel::toggleFavorites(*question);
}

bool QBListViewController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == searchBar && event->type() == QEvent::FocusIn)
        searchBarTextDidBeginEditing();
    return ViewController::eventFilter(watched, event);
}
