#include "practice/Screens.h"

#include "frame/ScreenRegistry.h"
#include "practice/EmptyQuestionViewController.h"
#include "practice/PracticePageViewController.h"
#include "practice/PracticeQuestionViewController.h"

void registerPracticeScreens(ScreenRegistry& registry) {
    // Practice: the pager, its question page (a storyboard of its own) and the empty-quiz notice.
    registry.registerByClassName<PracticePageViewController>(QStringLiteral("Main"));
    registry.registerInitialScreen(PracticeQuestionViewController::storyboardName(),
                                   [] { return new PracticeQuestionViewController; });
    registry.registerByClassName<EmptyQuestionViewController>(QStringLiteral("Main"));

    // Exam: the dashboard, introduction, exam pager and page, result and scorecard go here.
}
