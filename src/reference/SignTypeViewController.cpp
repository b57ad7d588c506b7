#include "reference/SignTypeViewController.h"

#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/SignCategoryItemCell.h"
#include "store/ConsoleTexts.h"

#include <QScrollArea>
#include <QVBoxLayout>

SignTypeViewController::SignTypeViewController(QWidget* parent) : ViewController(parent) {}

void SignTypeViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("traffic_signs_title"));
    backButton = header.back;
    backButton->setObjectName(QStringLiteral("backButton"));
    root->addWidget(header.bar);

    tableView = new QScrollArea(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setWidgetResizable(true);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setFrameShape(QFrame::NoFrame);
    root->addWidget(tableView, 1);
}

void SignTypeViewController::viewDidLoad() {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 4, 0, 16);
    column->setSpacing(0);
    for (const SignCategory& category : viewModel.loadCategories()) {
        auto* cell = new SignCategoryItemCell(list);
        cell->configure(category);
        connect(cell, &SignCategoryItemCell::signCategoryClicked, this,
                &SignTypeViewController::signCategoryClicked);
        column->addWidget(cell);
    }
    column->addStretch(1);
    tableView->setWidget(list);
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
