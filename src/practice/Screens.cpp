#include "practice/Screens.h"

#include "frame/ScreenRegistry.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"

void registerPracticeScreens(ScreenRegistry& registry) {
    // The exam simulation.
    registry.registerByClassName<ExamSelectionViewController>(QStringLiteral("Main"));
    registry.registerByClassName<StartQuizViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamQuestionViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ExamResultViewController>(QStringLiteral("Main"));
    registry.registerByClassName<ScoreboardViewController>(QStringLiteral("Main"));
}
