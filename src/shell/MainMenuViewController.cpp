#include "shell/MainMenuViewController.h"

#include "frame/views/ScreenLayout.h"
#include "platform/Device.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "platform/StoreReview.h"
#include "shell/PushScreen.h"
#include "store/SettingsKeys.h"

#include <QDebug>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
const QString mainStoryboard = QStringLiteral("Main");
} // namespace

MainMenuViewController::MainMenuViewController(QWidget* parent) : ViewController(parent) {}

void MainMenuViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    auto* header = new QWidget(this);
    auto* headerLines = new QVBoxLayout(header);
    headerLines->setContentsMargins(24, 28, 24, 8);
    headerLines->setSpacing(4);
    auto* title = new QLabel(L("main_menu_title"), header);
    title->setProperty("role", "display");
    auto* subtitle = new QLabel(L("main_menu_subtitle"), header);
    subtitle->setProperty("role", "subtitle");
    subtitle->setWordWrap(true);
    headerLines->addWidget(title);
    headerLines->addWidget(subtitle);
    root->addWidget(header);

    tableView = new QScrollArea(this);
    tableView->setWidgetResizable(true);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setFrameShape(QFrame::NoFrame);
    root->addWidget(tableView, 1);
}

void MainMenuViewController::viewDidLoad() {
    setupTableView();
    sections = viewModel.buildSections();
    reloadData();
    showReviewDialogIfNeeded();
}

void MainMenuViewController::viewWillAppear(bool /*animated*/) {
    reloadData();
}

void MainMenuViewController::setupTableView() {
    list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(4, 0, 4, 16);
    column->setSpacing(0);
    column->addStretch(1);
    tableView->setWidget(list);
}

void MainMenuViewController::reloadData() {
    if (!list)
        return;
    auto* column = static_cast<QVBoxLayout*>(list->layout());
    while (rows.size() < sections.size()) {
        auto* cell = new MenuItemCell(list);
        cell->setDelegate(this);
        column->insertWidget(int(rows.size()), cell);
        rows.append(cell);
    }
    while (rows.size() > sections.size())
        delete rows.takeLast();
    for (qsizetype r = 0; r < sections.size(); ++r)
        rows[r]->configure(sections.at(r));
}

void MainMenuViewController::menuItemClicked(const Section& section) {
    viewModel.trackMenuClick(section.key);
    const QString& key = section.key;
    if (key == QLatin1String("practice"))
        openPractice();
    else if (key == QLatin1String("traffic_signs_title"))
        openTrafficSigns();
    else if (key == QLatin1String("exam_title"))
        openExamSelection();
    else if (key == QLatin1String("question_bank_title"))
        openQuestionBank();
    else if (key == QLatin1String("exam_planner_title"))
        openExamPlanner();
    else if (key == QLatin1String("wrong_answered_quiz_title"))
        openWrongAnsweredQuiz();
    else if (key == QLatin1String("favourites_title"))
        openFavorites();
    else if (key == QLatin1String("setting_title"))
        openSettings();
    else if (key == QLatin1String("feedback_title"))
        openFeedback();
    else
        qInfo() << QStringLiteral("unknown menu");
}

ViewController* MainMenuViewController::newScreen(const QString& storyboard,
                                                  const QString& identifier,
                                                  const QString& className) {
    const ScreenRegistry& registry = ScreenRegistry::shared();
    if (!registry.contains(storyboard, identifier)) {
        qInfo().noquote()
            << QStringLiteral("MainMenu: screen %1 is not available yet").arg(className);
        return nullptr;
    }
    return registry.instantiate(storyboard, identifier, className.toLatin1().constData());
}

void MainMenuViewController::openScreen(const QString& identifier) {
    pushScreen(this, newScreen(mainStoryboard, identifier, identifier));
}

void MainMenuViewController::openPractice() {
    openScreen(QStringLiteral("PracticePageViewController"));
}

void MainMenuViewController::openTrafficSigns() {
    openScreen(QStringLiteral("SignTypeViewController"));
}

void MainMenuViewController::openExamSelection() {
    openScreen(QStringLiteral("ExamSelectionViewController"));
}

void MainMenuViewController::openQuestionBank() {
    openScreen(QStringLiteral("QBListViewController"));
}

void MainMenuViewController::openExamPlanner() {
    // A stored date opens the countdown even when that day has passed.
    openScreen(examDateKey().value() ? QStringLiteral("PlannerExamViewController")
                                     : QStringLiteral("PlannerSetupViewController"));
}

void MainMenuViewController::openWrongAnsweredQuiz() {
    const QString pager = QStringLiteral("PracticePageViewController");
    ViewController* screen = newScreen(mainStoryboard, pager, pager);
    if (!screen)
        return;
    screen->setProperty(practiceModeProperty, QStringLiteral("quiz"));
    pushScreen(this, screen);
}

void MainMenuViewController::openFavorites() {
    openScreen(QStringLiteral("FavoritesSelectionViewController"));
}

void MainMenuViewController::openSettings() {
    openScreen(QStringLiteral("SettingsViewController"));
}

void MainMenuViewController::openFeedback() {
    ViewController* form = newScreen(QStringLiteral("FeedbackModal"), QString(),
                                     QStringLiteral("FeedbackViewController"));
    if (!form)
        return;
    auto* navigation = new NavigationController(form);
    if (Device::idiom() == Device::Idiom::phone)
        navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::Popover);
    present(navigation, true);
}

void MainMenuViewController::showReviewDialogIfNeeded() {
    if (reviewDialogDisplayedKey().value())
        return;
    reviewDialogDisplayedKey().set(true);
    StoreReview::requestReview();
}
