#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/MainMenuViewModel.h"
#include "shell/MenuItemCell.h"

class RowTable;

// The hub: nine cards, each opening one feature. The first main menu ever shown asks once for
// a review in the store. Widgets by object name: "tableView" (the scroll area of the rows).
class MainMenuViewController final : public ViewController,
                                     public StoryboardLoadable<MainMenuViewController> {
    Q_OBJECT
public:
    explicit MainMenuViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return QString::fromLatin1(ScreenKeys::mainMenuStoryboard); }

    // The rows, one per entry of the menu, each with its card (made now for a row that held it).
    QList<MenuItemCell*> cells() const;

    void menuItemClicked(const Section& section);

    void reloadData();
    void openScreen(const ScreenKey& key);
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
    // A new screen of the key (the pager in the given mode); none, after one console line, while
    // no library provides it.
    static ViewController* newScreen(const ScreenKey& key);
    static ViewController* newPracticePager(PracticeMode mode);

    RowTable* tableView = nullptr;
    // While the first rows are made: how many the window can show; the others hold their cards.
    int rowsShownFirst = -1;
    QList<Section> sections;
    MainMenuViewModel viewModel;
};
