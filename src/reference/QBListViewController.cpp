#include "reference/QBListViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/FavoriteRows.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchBar.h"
#include "frame/views/SearchFilterModel.h"
#include "frame/views/SearchRow.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "reference/QBListItemCell.h"
#include "reference/QuestionListModel.h"
#include "store/ConsoleTexts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QBListViewController::QBListViewController(QWidget* parent) : ViewController(parent) {}

void QBListViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("qb_title"));
    backBtn = header.back;
    root->addWidget(header.bar);

    auto* search = new SearchBar(L("qb_search_placeholder"), L("qb_search_cancel"), this);
    searchBar = search->field();
    cancelButton = search->cancelButton();
    searchRow = search;
    root->addWidget(search);

    tableView = makeListView(this, false);
    root->addWidget(tableView, 1);
    nameOutlets({{backBtn, u"backBtn"_s}, {tableView, u"tableView"_s}});
}

void QBListViewController::viewDidLoad() {
    model = new QuestionListModel(this);
    filteredData = new SearchFilterModel({QuestionListModel::QuestionRole}, this);
    filteredData->setSourceModel(model);
    cell = new QBListItemCell(QBListItemCell::SmallAnswer::Top, this);
    tableView->setModel(filteredData);
    showSearchesFromTheTop(tableView, filteredData);
    tableView->setItemDelegate(cell);
    connect(cell, &QBListItemCell::favoriteClicked, this, &QBListViewController::favoriteClicked);

    viewModel.setupData([this](const QuestionsOrError& loaded) {
        if (const auto* questions = std::get_if<QList<QuestionWrapperPtr>>(&loaded)) {
            model->setQuestions(*questions);
        } else {
            printLine(ConsoleText::repositoryErrorDescription);
            searchRow->hide();
            showUnreadableProgress(tableView);
        }
    });

    routeBack(this, backBtn, ScreenKeys::mainMenu);
    // Typing (and the field's clear control) searches; emptying the field by cancel does not.
    connect(searchBar, &QLineEdit::textEdited, this, &QBListViewController::searchBarTextDidChange);
    // The bar hides its cancel control and ends editing; here cancel also empties the field.
    connect(cancelButton, &QPushButton::clicked, this, [this] { searchBar->setText(QString()); });
}

void QBListViewController::searchBarTextDidChange(const QString& text) {
    filteredData->setSearchText(text);
}

void QBListViewController::searchBarTextDidBeginEditing() {
    searchRow->searchBarTextDidBeginEditing();
}

void QBListViewController::searchBarCancelButtonClicked() {
    searchRow->searchBarCancelButtonClicked();
    searchBar->setText(QString());
}

void QBListViewController::favoriteClicked(const QuestionWrapperPtr& question) {
    const std::optional<bool> stored = QBViewModel::toggleFavorites(*question);
    showStoredFavorite(*model, QuestionListModel::FavoritedRole,
                       QuestionListModel::isRowOf(question), stored);
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}
