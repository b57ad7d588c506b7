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
    registry.registerScreen(ScreenKeys::practicePager,
                            ScreenRegistry::FactoryWith<PracticeMode>([](PracticeMode mode) {
                                return new PracticePageViewController(mode);
                            }));
    registry.registerScreen(
        ScreenKeys::practiceQuestion,
        ScreenRegistry::FactoryWith<PracticePageSetup>([](PracticePageSetup setup) {
            return new PracticeQuestionViewController(std::move(setup));
        }));
    registry.registerScreen<EmptyQuestionViewController>(ScreenKeys::emptyQuiz);

    // The exam simulation.
    registry.registerScreen<ExamSelectionViewController>(ScreenKeys::examDashboard);
    registry.registerScreen(ScreenKeys::examIntro,
                            ScreenRegistry::FactoryWith<ExamIntroSetup>([](ExamIntroSetup setup) {
                                return new StartQuizViewController(std::move(setup));
                            }));
    registry.registerScreen<ExamViewController>(ScreenKeys::examPager);
    registry.registerScreen<ExamQuestionViewController>(ScreenKeys::examQuestion);
    registry.registerScreen(ScreenKeys::examResult,
                            ScreenRegistry::FactoryWith<ExamResultSetup>([](ExamResultSetup setup) {
                                return new ExamResultViewController(setup);
                            }));
    registry.registerScreen<ScoreboardViewController>(ScreenKeys::scorecard);
}
