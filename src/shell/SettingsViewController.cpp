#include "shell/SettingsViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ActivityViewController.h"
#include "platform/AlertController.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "shell/FeedbackViewController.h"
#include "shell/SettingsItemCell.h"
#include "shell/SnapshotFadeView.h"
#include "store/ContentRecords.h"
#include "store/ExamHolder.h"
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

SettingsViewController::SettingsViewController(QWidget* parent) : ViewController(parent) {}

void SettingsViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("setting_title"));
    backBtn = header.back;
    backBtn->setObjectName(QStringLiteral("backBtn"));
    header.title->setObjectName(QStringLiteral("titleLabel"));
    root->addWidget(header.bar);

    tableView = new QScrollArea(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setWidgetResizable(true);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setFrameShape(QFrame::NoFrame);
    list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(4, 8, 4, 16);
    column->setSpacing(0);
    column->addStretch(1); // no rows, and no lines, below the last one
    tableView->setWidget(list);
    root->addWidget(tableView, 1);
}

void SettingsViewController::viewDidLoad() {
    routeBack(this, backBtn, ScreenKeys::mainMenu);
    ExamHolder::shared().loadStates();
    setupSettingsList();
}

void SettingsViewController::setupSettingsList() {
    rows = SettingsViewModel::rows();
    if (!list)
        return;
    auto* column = static_cast<QVBoxLayout*>(list->layout());
    while (shownCells.size() < rows.size()) {
        auto* cell = new SettingsItemCell(list);
        connect(cell, &SettingsItemCell::settingRowClicked, this,
                &SettingsViewController::settingRowClicked);
        column->insertWidget(int(shownCells.size()), cell);
        shownCells.append(cell);
    }
    while (shownCells.size() > rows.size())
        delete shownCells.takeLast();
    for (qsizetype r = 0; r < rows.size(); ++r)
        shownCells[r]->configure(rows.at(r));
}

void SettingsViewController::settingRowClicked(const SettingRow& row) {
    switch (row.id) {
    case SettingsViewModel::StateRow:
        showStateSelection();
        break;
    case SettingsViewModel::LanguageRow:
        showLanguageSelection();
        break;
    case SettingsViewModel::SuggestionRow:
        sendSuggestion();
        break;
    case SettingsViewModel::ShareRow:
        shareApp();
        break;
    case SettingsViewModel::FeedbackRow:
        presentFeedbackForm(this, ScreenRegistry::shared().instantiate(ScreenKeys::feedback));
        break;
    default:
        break;
    }
    if (const std::optional<AppEvents> event = SettingsViewModel::eventOf(row.id))
        viewModel.analytics().log(*event);
}

void SettingsViewController::sendSuggestion() {
    if (const std::optional<QUrl> mail =
            SettingsViewModel::createEmailUrl(SettingsViewModel::suggestionMailbox(), {}, {}))
        Application::openURL(*mail);
}

void SettingsViewController::presentSheet(ViewController* sheet) {
    // On a tablet the sheet stands as a card at the centre of this screen.
    if (Device::idiom() == Device::Idiom::pad) {
        sheet->setModalPresentationStyle(ModalPresentationStyle::Popover);
        sheet->setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
        sheet->setPopoverSourcePoint(mapTo(window(), rect().center()));
    }
    present(sheet, true);
}

void SettingsViewController::showStateSelection() {
    auto* sheet = new AlertController(L("State Selection"), L("Select your state"),
                                      AlertController::Style::ActionSheet);
    for (const State& state : ExamHolder::shared().states())
        sheet->addAction(
            {state.title, AlertAction::Style::Default, [this, state] { selectState(state); }});
    sheet->addAction({L("Cancel"), AlertAction::Style::Cancel, {}});
    presentSheet(sheet);
}

void SettingsViewController::selectState(const State& state) {
    stateSelectedKey().set(state.title);
    stateSelectedIndexKey().set(state.id);
    setupSettingsList();
}

void SettingsViewController::showLanguageSelection() {
    auto* sheet = new AlertController(L("Language Selection"), L("Select Prefereble language"),
                                      AlertController::Style::ActionSheet);
    sheet->addAction({L("English"), AlertAction::Style::Default,
                      [this] { changeLanguage(QStringLiteral("en")); }});
    sheet->addAction({L("Spanish"), AlertAction::Style::Default,
                      [this] { changeLanguage(QStringLiteral("es")); }});
    sheet->addAction({L("Cancel"), AlertAction::Style::Cancel, {}});
    presentSheet(sheet);
}

void SettingsViewController::changeLanguage(const QString& code) {
    languageSelectedKey().set(code);
    setupSettingsList();
    Localizer::setCurrentLanguage(code);
    for (NavigationController* window : windowsToReset()) {
        const QList<ViewController*> stack = makeRootNavigationController();
        const QPixmap snapshot = window->grab();
        if (snapshot.isNull()) { // the window keeps its interface in the old language
            qDeleteAll(stack);
            continue;
        }
        // The old stack, this screen among it, is let go once the new one stands.
        window->setViewControllers(stack, false);
        new SnapshotFadeView(snapshot, window);
    }
}

QList<NavigationController*> SettingsViewController::windowsToReset() {
    QList<NavigationController*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* navigation = qobject_cast<NavigationController*>(widget);
        if (navigation && navigation->isVisible())
            windows.append(navigation);
    }
    return windows;
}

QList<ViewController*> SettingsViewController::makeRootNavigationController() {
    const ScreenRegistry& registry = ScreenRegistry::shared();
    return {registry.instantiate(ScreenKeys::mainMenu), registry.instantiate(ScreenKeys::settings)};
}

void SettingsViewController::shareApp() {
    auto* sheet = new ActivityViewController(SettingsViewModel::shareText());
    if (Device::idiom() != Device::Idiom::phone)
        sheet->anchorAtCentre();
    present(sheet, true);
}
