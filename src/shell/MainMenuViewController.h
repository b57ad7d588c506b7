#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/MainMenuViewModel.h"
#include "shell/MenuItemCell.h"

class QScrollArea;

// The hub: nine cards, each opening one feature. The first main menu ever shown asks once for
// a review in the store.
class MainMenuViewController final : public ViewController,
                                     public MenuItemCellDelegate,
                                     public StoryboardLoadable<MainMenuViewController> {
    Q_OBJECT
public:
    explicit MainMenuViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return QStringLiteral("MainMenuStoryboard"); }
    // The dynamic property through which the practice pager learns its mode ("practice" by
    // default, "quiz" for the questions last answered wrongly) before it is shown.
    static constexpr const char* practiceModeProperty = "practiceMode";

    QScrollArea* tableView = nullptr;
    QList<Section> sections;
    MainMenuViewModel viewModel;

    // The rows, one per entry of `sections`.
    QList<MenuItemCell*> cells() const { return rows; }

    void menuItemClicked(const Section& section) override;

    void setupTableView();
    void reloadData();
    void openScreen(const QString& identifier);
    void openPractice();
    void openTrafficSigns();
    void openExamSelection();
    void openQuestionBank();
    void openExamPlanner();
    void openWrongAnsweredQuiz();
    void openFavorites();
    void openSettings();
    void openFeedback();
    void showReviewDialogIfNeeded();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    // A new screen from `storyboard` (its initial screen for an empty identifier), of the class
    // `className`; none, after one console line, while no library provides it.
    static ViewController* newScreen(const QString& storyboard, const QString& identifier,
                                     const QString& className);

    QWidget* list = nullptr;
    QList<MenuItemCell*> rows;
};
