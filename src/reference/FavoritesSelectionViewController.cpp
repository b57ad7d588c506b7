#include "reference/FavoritesSelectionViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "store/ConsoleTexts.h"

#include <QVBoxLayout>

FavoritesSelectionViewController::FavoritesSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void FavoritesSelectionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("favorites_menu_title"));
    backButton = header.back;
    backButton->setObjectName(QStringLiteral("backButton"));
    root->addWidget(header.bar);

    tableView = new QWidget(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    rowColumn = new QVBoxLayout(tableView);
    rowColumn->setContentsMargins(0, 8, 0, 0);
    rowColumn->setSpacing(0);
    rowColumn->addStretch(1);
    root->addWidget(tableView, 1);
}

void FavoritesSelectionViewController::viewDidLoad() {
    setupCategories();
    routeBack(this, backButton, ScreenKeys::mainMenu);
}

void FavoritesSelectionViewController::setupCategories() {
    // The texts are looked up now: a language change shows when the menu is made again.
    rows = {{0, L("Favourite Questions"), L("List of all questions and answers marked favourite"),
             QStringLiteral("ic_question_bank")},
            {1, L("Favourite Signs"), L("List of all favourite marked traffic signs"),
             QStringLiteral("ic_traffic_sign")}};
    for (const FavType& row : std::as_const(rows)) {
        auto* cell = new FavoriteCategoryItemCell(tableView);
        cell->configure(row);
        connect(cell, &FavoriteCategoryItemCell::favoriteCategoryClicked, this,
                &FavoritesSelectionViewController::favoriteCategoryClicked);
        rowColumn->insertWidget(rowColumn->count() - 1, cell);
    }
}

void FavoritesSelectionViewController::favoriteCategoryClicked(const FavType& row) {
    switch (row.index) {
    case 0:
        pushScreen(this, ScreenKeys::favoriteQuestions);
        break;
    case 1:
        pushScreen(this, ScreenKeys::favoriteSigns);
        break;
    default:
        debugPrintLine(QString::fromLatin1(ConsoleText::unknownMenu));
    }
}
