#include "practice/PracticePageViewController.h"

#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/StoreReview.h"
#include "practice/PracticeQuestionViewController.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"

#include <QDebug>

PracticePageViewController::PracticePageViewController(PracticeMode mode, QWidget* parent)
    : SwipeBackPager(parent), type(mode) {}

void PracticePageViewController::viewDidLoad() {
    SwipeBackPager::viewDidLoad();
    index = selectedIndex;
    setupData();
    showFirstPage();
    installSwipeBack();
}

void PracticePageViewController::setupData() {
    QList<QuestionWrapperPtr> wrappers;
    try {
        wrappers = loadQuestionWrappers();
    } catch (const DatabaseError&) {
        printLine(ConsoleText::issueWithDb);
        return;
    }
    if (type == PracticeMode::Practice) {
        features.append(wrappers);
        buildPracticePages();
    } else {
        for (const QuestionWrapperPtr& wrapper : wrappers) {
            if (wrapper->state.quiz)
                features.append(wrapper);
        }
        buildQuizPages();
    }
    if (currentPracticeIndexKey().value() >= 1 && type == PracticeMode::Practice)
        showContinueAlert();
}

void PracticePageViewController::buildQuestionPages(PracticeMode pageMode) {
    for (qsizetype i = 0; i < features.size(); ++i) {
        const PracticePageSetup setup{features.at(i), int(i), int(features.size()), pageMode};
        auto* page = qobject_cast<PracticeQuestionViewController*>(
            ScreenRegistry::shared().instantiate(ScreenKeys::practiceQuestion, setup));
        if (!page)
            qFatal("%s", qPrintable(ScreenRegistry::missingScreenMessage(
                             ScreenKeys::practiceQuestion.key)));
        connect(page, &PracticeQuestionViewController::goToNextPage, this,
                &PracticePageViewController::goToNextPage);
        connect(page, &PracticeQuestionViewController::goToPreviousPage, this,
                &PracticePageViewController::goToPreviousPage);
        connect(page, &PracticeQuestionViewController::favoriteChanged, this,
                &PracticePageViewController::favoriteChanged);
        appendPage(page);
    }
}

void PracticePageViewController::buildPracticePages() {
    buildQuestionPages(PracticeMode::Practice);
}

void PracticePageViewController::buildQuizPages() {
    if (!features.isEmpty()) {
        buildQuestionPages(type);
        return;
    }
    if (ViewController* empty = ScreenRegistry::shared().instantiate(ScreenKeys::emptyQuiz))
        appendPage(empty);
}

void PracticePageViewController::showContinueAlert() {
    auto* alert = new AlertController(L("PracticeContinueTitle"), L("PracticeContinueMessage"),
                                      AlertController::Style::Alert);
    alert->addAction({L("PracticeContinueOption2"), AlertAction::Style::Default, {}});
    alert->addAction({L("PracticeContinueOption1"), AlertAction::Style::Default,
                      [this] { jumpToSavedPage(currentPracticeIndexKey().value()); }});
    present(alert, true);
}

void PracticePageViewController::jumpToSavedPage(int savedIndex) {
    // Resume on the page the learner had reached. Handing it out through the data source keeps
    // that position stored (and asks for the review at the same place as moving forward does).
    if (savedIndex < 1 || savedIndex >= orderedViewControllers.size())
        return;
    if (ViewController* page = viewControllerAfter(orderedViewControllers.at(savedIndex - 1)))
        setViewControllers({page}, NavigationDirection::Forward, false);
}

void PracticePageViewController::handedOutForward(int position) {
    if (type != PracticeMode::Practice)
        return;
    currentPracticeIndexKey().set(position);
    if (position == reviewRequestIndex)
        StoreReview::requestReview();
}

void PracticePageViewController::goToNextPage() {
    turnPage(true, true);
}

void PracticePageViewController::goToPreviousPage() {
    turnPage(false, true);
}

void PracticePageViewController::favoriteChanged(const PracticeQuestion& question) {
    try {
        toggleQuestionFavorite(question.id);
    } catch (const DatabaseError&) {
        printLine(ConsoleText::issueWithDb);
    }
}

bool PracticePageViewController::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    // A swipe-back pan that has lost its view may still begin on the first page.
    if (swipeBackPanGestureRecognizer && recognizer == swipeBackPanGestureRecognizer &&
        !recognizer->view())
        return onFirstPage();
    return SwipeBackPager::gestureRecognizerShouldBegin(recognizer);
}
