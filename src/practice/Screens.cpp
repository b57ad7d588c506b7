#include "practice/Screens.h"

#include "frame/ScreenRegistry.h"
#include "practice/EmptyQuestionViewController.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/PracticePageViewController.h"
#include "practice/PracticeQuestionViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"

void registerPracticeScreens(ScreenRegistry& registry) {
    // Practice: the pager, its question page (a storyboard of its own) and the empty-quiz notice.
    registry.registerByClassName<PracticePageViewController>(QStringLiteral("Main"));
    registry.registerInitialScreen(PracticeQuestionViewController::storyboardName(),
                                   [] { return new PracticeQuestionViewController; });
    registry.registerByClassName<EmptyQuestionViewController>(QStringLiteral("Main"));

    // The exam simulation.
    registry.registerByClassName<ExamSelectionViewController>(QStringLiteral("Main"));
    registry.registerByClassName<StartQuizViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamQuestionViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamResultViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ScoreboardViewController>(QStringLiteral("Main"));
}
