#include "shell/MainMenuViewController.h"

#include "frame/AfterFirstFrame.h"
#include "frame/BackRoute.h"
#include "frame/PushScreen.h"
#include "frame/views/RowTable.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "frame/views/WrappingLabel.h"
#include "platform/Localizer.h"
#include "platform/StoreReview.h"
#include "shell/FeedbackViewController.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"

#include <QDebug>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

MainMenuViewController::MainMenuViewController(QWidget* parent) : ViewController(parent) {}

void MainMenuViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    auto* header = new QWidget(this);
    auto* headerLines = new QVBoxLayout(header);
    headerLines->setContentsMargins(24, 28, 24, 8);
    headerLines->setSpacing(4);
    // Both lines wrap: a long title (the Spanish one at 320 points) takes a second line rather
    // than widening the screen past the window.
    auto* title = new WrappingLabel(L("main_menu_title"), header);
    setRole(title, Role::Display);
    auto* subtitle = new WrappingLabel(L("main_menu_subtitle"), header);
    setRole(subtitle, Role::Subtitle);
    headerLines->addWidget(title);
    headerLines->addWidget(subtitle);
    root->addWidget(header);

    tableView = new RowTable({4, 0, 4, 16}, this);
    root->addWidget(tableView, 1);
    nameOutlets({{tableView, u"tableView"_s}});
}

namespace {
// Makes the cards of the rows held back from the first frame.
void releaseEveryCard(const QList<MenuItemCell*>& rows) {
    for (MenuItemCell* row : rows)
        row->releaseCard();
}
} // namespace

void MainMenuViewController::viewDidLoad() {
    sections = viewModel.buildSections();
    // Before the window's first frame, the rows past its height, below the fold whatever stands
    // above them, keep their room and make their cards once that frame is up.
    const QWindow* shown = window()->windowHandle();
    if (!shown || !shown->isExposed())
        rowsShownFirst =
            (window()->height() + MenuItemCell::rowHeight - 1) / MenuItemCell::rowHeight;
    reloadData();
    rowsShownFirst = -1;
    afterFirstFrame([menu = QPointer<MainMenuViewController>(this)] {
        if (!menu)
            return;
        releaseEveryCard(menu->tableView->rowsAs<MenuItemCell>());
        // Asked once the menu is on the screen: its settings write waits for the first frame too.
        menu->showReviewDialogIfNeeded();
    });
}

void MainMenuViewController::viewWillAppear(bool /*animated*/) {
    holdEdgeSwipe(this); // the bottom of the way back: nothing lies behind the menu
    reloadData();
}

QList<MenuItemCell*> MainMenuViewController::cells() const {
    if (!tableView)
        return {};
    const QList<MenuItemCell*> rows = tableView->rowsAs<MenuItemCell>();
    releaseEveryCard(rows);
    return rows;
}

void MainMenuViewController::reloadData() {
    if (!tableView)
        return;
    int made = 0;
    tableView->showItems<MenuItemCell>(sections, [this, &made](MenuItemCell* cell) {
        connect(cell, &MenuItemCell::menuItemClicked, this,
                &MainMenuViewController::menuItemClicked);
        if (rowsShownFirst >= 0 && made++ >= rowsShownFirst)
            cell->holdCard();
    });
}

void MainMenuViewController::menuItemClicked(const Section& section) {
    viewModel.trackMenuClick(section.key);
    const MenuEntry* entry = MainMenuViewModel::entry(section.key);
    if (!entry) {
        debugPrintLine(ConsoleText::unknownMenu);
        return;
    }
    switch (entry->id) {
    case MainMenuViewModel::PracticeRow:
        openPractice();
        break;
    case MainMenuViewModel::TrafficSignsRow:
        openTrafficSigns();
        break;
    case MainMenuViewModel::ExamRow:
        openExamSelection();
        break;
    case MainMenuViewModel::QuestionBankRow:
        openQuestionBank();
        break;
    case MainMenuViewModel::PlannerRow:
        openExamPlanner();
        break;
    case MainMenuViewModel::WrongAnsweredQuizRow:
        openWrongAnsweredQuiz();
        break;
    case MainMenuViewModel::FavoritesRow:
        openFavorites();
        break;
    case MainMenuViewModel::SettingsRow:
        openSettings();
        break;
    case MainMenuViewModel::FeedbackRow:
        openFeedback();
        break;
    }
}

namespace {
bool available(const ScreenKey& key) {
    if (ScreenRegistry::shared().contains(key))
        return true;
    printLine(
        QString::fromLatin1(ConsoleText::screenNotAvailable).arg(QLatin1String(key.className)));
    return false;
}
} // namespace

ViewController* MainMenuViewController::newScreen(const ScreenKey& key) {
    return available(key) ? ScreenRegistry::shared().instantiate(key) : nullptr;
}

ViewController* MainMenuViewController::newPracticePager(PracticeMode mode) {
    const auto& pager = ScreenKeys::practicePager;
    return available(pager.key) ? ScreenRegistry::shared().instantiate(pager, mode) : nullptr;
}

void MainMenuViewController::openScreen(const ScreenKey& key) {
    pushScreen(this, newScreen(key));
}

void MainMenuViewController::openPractice() {
    pushScreen(this, newPracticePager(PracticeMode::Practice));
}

void MainMenuViewController::openTrafficSigns() {
    openScreen(ScreenKeys::signCategories);
}

void MainMenuViewController::openExamSelection() {
    openScreen(ScreenKeys::examDashboard);
}

void MainMenuViewController::openQuestionBank() {
    openScreen(ScreenKeys::questionBank);
}

void MainMenuViewController::openExamPlanner() {
    // A stored date opens the countdown even when that day has passed.
    openScreen(examDateKey().value() ? ScreenKeys::plannerCountdown : ScreenKeys::plannerSetup);
}

void MainMenuViewController::openWrongAnsweredQuiz() {
    pushScreen(this, newPracticePager(PracticeMode::Quiz));
}

void MainMenuViewController::openFavorites() {
    openScreen(ScreenKeys::favoritesMenu);
}

void MainMenuViewController::openSettings() {
    openScreen(ScreenKeys::settings);
}

void MainMenuViewController::openFeedback() {
    presentFeedbackForm(this, newScreen(ScreenKeys::feedback));
}

void MainMenuViewController::showReviewDialogIfNeeded() {
    if (reviewDialogDisplayedKey().value())
        return;
    reviewDialogDisplayedKey().set(true);
    StoreReview::requestReview();
}
