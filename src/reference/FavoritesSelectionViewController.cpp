#include "reference/FavoritesSelectionViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "store/ConsoleTexts.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FavoritesSelectionViewController::FavoritesSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void FavoritesSelectionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("favorites_menu_title"));
    backButton = header.back;
    root->addWidget(header.bar);
    tableView = new RowTable({0, 8, 0, 0}, this);
    root->addWidget(tableView, 1);
    nameOutlets({{backButton, u"backButton"_s}, {tableView, u"tableView"_s}});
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
    tableView->showItems<FavoriteCategoryItemCell>(rows, [this](FavoriteCategoryItemCell* cell) {
        connect(cell, &FavoriteCategoryItemCell::favoriteCategoryClicked, this,
                &FavoritesSelectionViewController::favoriteCategoryClicked);
    });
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
