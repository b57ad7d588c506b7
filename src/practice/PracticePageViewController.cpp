#include "practice/PracticePageViewController.h"

#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/StoreReview.h"
#include "practice/PracticeQuestionViewController.h"
#include "store/SettingsKeys.h"

#include <QDebug>

PracticePageViewController::PracticePageViewController(QWidget* parent)
    : PageViewController(parent) {}

void PracticePageViewController::viewDidLoad() {
    PageViewController::viewDidLoad();
    // The main menu, which does not know this class, asks for the quiz through a property.
    if (property("practiceMode").toString() == QLatin1String("quiz"))
        type = PracticeMode::quiz;
    index = selectedIndex;
    setDataSource(this);
    setupData();
    if (!orderedViewControllers.isEmpty()) {
        const bool chosen = selectedIndex != 0 && selectedIndex < orderedViewControllers.size();
        setViewControllers({orderedViewControllers.at(chosen ? selectedIndex : 0)},
                           NavigationDirection::Forward, true);
    }
    installSwipeBack();
}

void PracticePageViewController::viewWillAppear(bool animated) {
    PageViewController::viewWillAppear(animated);
    installSwipeBack(); // the pager may have loaded before it was put on a navigation stack
}

void PracticePageViewController::installSwipeBack() {
    scrollViewWidget = scrollView();
    NavigationController* navigation = navigationController();
    if (swipeBackPanGestureRecognizer || !scrollViewWidget || !navigation ||
        !navigation->interactivePopGestureRecognizer())
        return;
    // The pan runs the navigation's own interactive pop, one level back, when it may begin.
    auto* pan = new PanGestureRecognizer(scrollViewWidget);
    pan->setTargets(navigation->interactivePopGestureRecognizer()->targets());
    pan->setDelegate(this);
    swipeBackPanGestureRecognizer = pan;
}

void PracticePageViewController::setupData() {
    QList<PracticeQuestion> questions;
    QList<PracticeQuestionState> states;
    try {
        questions = fetchQuestions();
        states = loadQuestionStates();
    } catch (const DatabaseError&) {
        qInfo().noquote() << "Issue with db";
        return;
    }
    const QList<QuestionWrapperPtr> wrappers = pairQuestions(questions, states);
    if (type == PracticeMode::practice) {
        features.append(wrappers);
        buildPracticePages();
    } else {
        for (const QuestionWrapperPtr& wrapper : wrappers) {
            if (wrapper->state.quiz)
                features.append(wrapper);
        }
        buildQuizPages();
    }
    if (currentPracticeIndexKey().value() >= 1 && type == PracticeMode::practice)
        showContinueAlert();
}

void PracticePageViewController::buildQuestionPages(PracticeMode pageMode) {
    for (qsizetype i = 0; i < features.size(); ++i) {
        auto* page = StoryboardLoadable<PracticeQuestionViewController>::instantiate();
        if (!page)
            qFatal("The practice question page (storyboard \"PracticeQuestion\") is missing");
        page->setParent(this);
        page->hide();
        page->question = features.at(i);
        page->questionIndex = int(i);
        page->numberOfQuestions = int(features.size());
        page->delegate = this;
        page->delegateFavorites = this;
        page->type = pageMode;
        orderedViewControllers.append(page);
    }
}

void PracticePageViewController::buildPracticePages() {
    buildQuestionPages(PracticeMode::practice);
}

void PracticePageViewController::buildQuizPages() {
    if (!features.isEmpty()) {
        buildQuestionPages(type);
        return;
    }
    ViewController* empty = ScreenRegistry::shared().instantiate(
        QStringLiteral("Main"), QStringLiteral("EmptyQuestionViewController"));
    if (!empty)
        return;
    empty->setParent(this);
    empty->hide();
    orderedViewControllers.append(empty);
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

ViewController* PracticePageViewController::viewControllerBefore(ViewController* page) {
    const qsizetype position = orderedViewControllers.indexOf(page);
    if (position <= 0) {
        index = 0;
        return nullptr;
    }
    index = int(position - 1);
    return orderedViewControllers.at(index);
}

ViewController* PracticePageViewController::viewControllerAfter(ViewController* page) {
    const qsizetype position = orderedViewControllers.indexOf(page);
    if (position < 0 || position + 1 >= orderedViewControllers.size())
        return nullptr;
    index = int(position + 1);
    if (type == PracticeMode::practice) {
        currentPracticeIndexKey().set(index);
        if (index == reviewRequestIndex)
            StoreReview::requestReview();
    }
    return orderedViewControllers.at(index);
}

void PracticePageViewController::goToNextPage() {
    const QList<ViewController*> shown = viewControllers();
    if (shown.isEmpty())
        return;
    if (ViewController* next = viewControllerAfter(shown.first()))
        setViewControllers({next}, NavigationDirection::Forward, true);
}

void PracticePageViewController::goToPreviousPage() {
    const QList<ViewController*> shown = viewControllers();
    if (shown.isEmpty())
        return;
    if (ViewController* previous = viewControllerBefore(shown.first()))
        setViewControllers({previous}, NavigationDirection::Reverse, true);
}

void PracticePageViewController::favoriteChanged(const PracticeQuestion& question) {
    try {
        const QString language = languageSelectedKey().value();
        writeQuestionState(question.id, [&language](PracticeQuestionState& state) {
            state.favorited = !state.favorited;
            state.locale = language;
        });
    } catch (const DatabaseError&) {
        qInfo().noquote() << "Issue with db";
    }
}

bool PracticePageViewController::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    if (!swipeBackPanGestureRecognizer || recognizer != swipeBackPanGestureRecognizer)
        return true;
    const QList<ViewController*> shown = viewControllers();
    if (shown.isEmpty() || viewControllerBefore(shown.first()))
        return false;
    if (!recognizer->view())
        return true;
    return swipeBackPanGestureRecognizer->velocity().x() > 0;
}

bool PracticePageViewController::gestureRecognizerShouldBeRequiredToFailBy(
    GestureRecognizer* recognizer, GestureRecognizer* other) {
    // Paging waits until the swipe-back pan has failed.
    return swipeBackPanGestureRecognizer && recognizer == swipeBackPanGestureRecognizer &&
           other == panGestureRecognizer();
}
