#include "reference/SignTypeViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/SignCategoryItemCell.h"
#include "store/ConsoleTexts.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SignTypeViewController::SignTypeViewController(QWidget* parent) : ViewController(parent) {}

void SignTypeViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("traffic_signs_title"));
    backButton = header.back;
    root->addWidget(header.bar);
    tableView = new RowTable({0, 4, 0, 16}, this);
    root->addWidget(tableView, 1);
    nameOutlets({{backButton, u"backButton"_s}, {tableView, u"tableView"_s}});
}

void SignTypeViewController::viewDidLoad() {
    tableView->showItems<SignCategoryItemCell>(
        viewModel.loadCategories(), [this](SignCategoryItemCell* cell) {
            connect(cell, &SignCategoryItemCell::signCategoryClicked, this,
                    &SignTypeViewController::signCategoryClicked);
        });
    routeBack(this, backButton, ScreenKeys::mainMenu);
}

void SignTypeViewController::signCategoryClicked(const QString& key) {
    if (SignTypeListViewModel::isCategoryKey(key))
        openSignsGrid(key);
    else
        debugPrintLine(QString::fromLatin1(ConsoleText::unknownMenu));
}

void SignTypeViewController::openSignsGrid(const QString& key) {
    pushScreen(this, ScreenRegistry::shared().instantiate(ScreenKeys::signGrid, key));
}
