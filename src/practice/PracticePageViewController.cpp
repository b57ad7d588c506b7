#include "practice/PracticePageViewController.h"

#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/StoreReview.h"
#include "practice/ProgressUnreadableViewController.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"

PracticePageViewController::PracticePageViewController(PracticeMode mode,
                                                       std::shared_ptr<PracticeBank> bank,
                                                       QWidget* parent)
    : SwipeBackPager(parent), mode(mode), bank(bank ? std::move(bank) : databasePracticeBank()) {}

void PracticePageViewController::viewDidLoad() {
    SwipeBackPager::viewDidLoad();
    setupData();
    showFirstPage();
    installSwipeBack();
}

void PracticePageViewController::setupData() {
    try {
        ids = bank->pageIds(mode);
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::issueWithDb, error);
        showUnreadable();
        return;
    }
    // The first pages are read while the screen loads: a failure there shows the notice alone.
    if (!ids.isEmpty() && !recordAt(0)) {
        showUnreadable();
        return;
    }
    // An empty quiz shows the notice as its only page.
    setPageCount(mode == PracticeMode::Quiz && ids.isEmpty() ? 1 : int(ids.size()));
    if (currentPracticeIndexKey().value() >= 1 && mode == PracticeMode::Practice)
        showContinueAlert();
}

std::optional<PracticePageSetup> PracticePageViewController::recordAt(int position) {
    if (!records.contains(position)) {
        // One read for the page and its neighbours: the pages a drag shows next.
        QList<int> missing;
        for (int p = qMax(0, position - 1); p <= qMin(int(ids.size()) - 1, position + 1); ++p)
            if (!records.contains(p))
                missing.append(p);
        QList<int64_t> wanted;
        for (int p : missing)
            wanted.append(ids.at(p));
        QList<QuestionWrapperPtr> read;
        try {
            read = bank->questions(wanted);
        } catch (const DatabaseError& error) {
            printDatabaseIssue(ConsoleText::issueWithDb, error);
            return std::nullopt;
        }
        for (int p : missing) {
            const auto found = std::find_if(read.cbegin(), read.cend(),
                                            [&](const auto& w) { return w->q.id == ids.at(p); });
            if (found != read.cend())
                records.insert(p, {*found, p, int(ids.size()), mode,
                                   std::make_shared<PracticePageProgress>()});
        }
    }
    const auto found = records.constFind(position);
    if (found == records.cend())
        return std::nullopt;
    return *found;
}

void PracticePageViewController::showUnreadable() {
    ids.clear();
    unreadable = true;
    setPageCount(1);
}

ViewController* PracticePageViewController::makeUnreadablePage() const {
    return new ProgressUnreadableViewController(
        {mode == PracticeMode::Quiz ? L("Quiz") : L("PracticeTitle")});
}

ViewController* PracticePageViewController::makePage(int position) {
    if (unreadable)
        return makeUnreadablePage();
    if (ids.isEmpty()) {
        ViewController* empty = ScreenRegistry::shared().instantiate(ScreenKeys::emptyQuiz);
        if (!empty)
            qFatal("%s", qPrintable(ScreenRegistry::missingScreenMessage(ScreenKeys::emptyQuiz)));
        return empty;
    }
    // A page whose question cannot be read now (the file was replaced meanwhile) says so, with
    // the way back; it is read again when the page is made again.
    const std::optional<PracticePageSetup> setup = recordAt(position);
    if (!setup)
        return makeUnreadablePage();
    auto* page = qobject_cast<PracticeQuestionViewController*>(
        ScreenRegistry::shared().instantiate(ScreenKeys::practiceQuestion, *setup));
    if (!page)
        qFatal("%s",
               qPrintable(ScreenRegistry::missingScreenMessage(ScreenKeys::practiceQuestion.key)));
    connect(page, &PracticeQuestionViewController::goToNextPage, this,
            &PracticePageViewController::goToNextPage);
    connect(page, &PracticeQuestionViewController::goToPreviousPage, this,
            &PracticePageViewController::goToPreviousPage);
    connect(page, &PracticeQuestionViewController::favoriteChanged, this,
            [this, page](const PracticeQuestion& question) {
                page->showStoredFavorite(favoriteChanged(question));
            });
    return page;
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
    if (savedIndex < 1 || savedIndex >= pageCount())
        return;
    if (ViewController* page = handOutAfter(savedIndex - 1))
        setViewControllers({page}, NavigationDirection::Forward, false);
}

void PracticePageViewController::handedOutForward(int position) {
    if (mode != PracticeMode::Practice)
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

std::optional<bool> PracticePageViewController::favoriteChanged(const PracticeQuestion& question) {
    return toggleQuestionFavorite(question.id, ConsoleText::issueWithDb);
}

bool PracticePageViewController::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    // A swipe-back pan that has lost its view may still begin on the first page.
    if (swipeBackPan() && recognizer == swipeBackPan() && !recognizer->view())
        return onFirstPage();
    return SwipeBackPager::gestureRecognizerShouldBegin(recognizer);
}
