#include "shell/SettingsViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/RowTable.h"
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
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

SettingsViewController::SettingsViewController(QWidget* parent) : ViewController(parent) {}

void SettingsViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("setting_title"));
    backBtn = header.back;
    root->addWidget(header.bar);
    tableView = new RowTable({4, 8, 4, 16}, this);
    root->addWidget(tableView, 1);
    nameOutlets(
        {{backBtn, u"backBtn"_s}, {header.title, u"titleLabel"_s}, {tableView, u"tableView"_s}});
}

void SettingsViewController::viewDidLoad() {
    routeBack(this, backBtn, ScreenKeys::mainMenu);
    ExamHolder::shared().loadStates();
    setupSettingsList();
}

QList<SettingsItemCell*> SettingsViewController::cells() const {
    return tableView ? tableView->rowsAs<SettingsItemCell>() : QList<SettingsItemCell*>();
}

void SettingsViewController::setupSettingsList() {
    rows = SettingsViewModel::rows();
    if (!tableView)
        return;
    tableView->showItems<SettingsItemCell>(rows, [this](SettingsItemCell* cell) {
        connect(cell, &SettingsItemCell::settingRowClicked, this,
                &SettingsViewController::settingRowClicked);
        connect(cell, &SettingsItemCell::switchChanged, this,
                &SettingsViewController::switchChanged);
    });
}

void SettingsViewController::settingRowClicked(const SettingRow& row) {
    const SettingEntry* entry = SettingsViewModel::entry(row.id);
    if (!entry)
        return;
    switch (entry->id) {
    case SettingsViewModel::StateRow:
        showStateSelection();
        break;
    case SettingsViewModel::LanguageRow:
        showLanguageSelection();
        break;
    case SettingsViewModel::SuggestionRow:
        sendSuggestion();
        break;
    case SettingsViewModel::SoundRow:
    case SettingsViewModel::VibrationRow:
        break; // their switches act, not their cards
    case SettingsViewModel::ShareRow:
        shareApp();
        break;
    case SettingsViewModel::FeedbackRow:
        showFeedbackForm();
        break;
    }
    if (entry->event)
        viewModel.analytics().log(*entry->event);
}

void SettingsViewController::switchChanged(const SettingRow& row, bool on) {
    SettingsViewModel::writeSwitch(row.id, on);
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
    chooseState(state);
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
    if (!chooseLanguage(code))
        return;
    // Rebuilt while the texts are still in the old language, as the rest of the picture that
    // fades out above the new interface.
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

void SettingsViewController::showFeedbackForm() {
    presentFeedbackForm(this, ScreenRegistry::shared().instantiate(ScreenKeys::feedback));
}

void SettingsViewController::shareApp() {
    auto* sheet = new ActivityViewController(SettingsViewModel::shareText());
    if (Device::idiom() != Device::Idiom::phone)
        sheet->anchorAtCentre();
    present(sheet, true);
}
