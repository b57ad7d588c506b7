#pragma once

// Every screen's key, in one place: the storyboard it comes from, its identifier there (empty for
// a storyboard's initial screen) and the class it yields. Screens of one library open and return
// to screens of another by these keys, never by their classes or by names typed at the call site.

#include <QString>

#include <cstdint>

struct ScreenKey {
    const char* storyboard;
    const char* identifier; // "": the storyboard's initial screen
    const char* className;  // the class the key yields; popping to the key looks for it

    QString storyboardName() const { return QString::fromLatin1(storyboard); }
    QString identifierName() const { return QString::fromLatin1(identifier); }
    friend bool operator==(const ScreenKey& a, const ScreenKey& b) {
        return QLatin1String(a.storyboard) == QLatin1String(b.storyboard) &&
               QLatin1String(a.identifier) == QLatin1String(b.identifier);
    }
};

// A screen that its opener hands one value of type Argument when it is made.
template <class Argument> struct ScreenKeyWith { ScreenKey key; };

// A practice page shows either a question of the whole bank (with its counter) or one of the quiz
// of questions last answered wrongly (headed "Quiz"); the practice pager is opened in one of them.
enum class PracticeMode : std::uint8_t { Practice, Quiz };
// What the practice pager hands each question page (practice/PracticeQuestionViewController.h).
struct PracticePageSetup;

// What the exam introduction and the exam result are opened with
// (practice/StartQuizViewController.h, practice/ExamResultViewController.h).
struct ExamIntroSetup;
struct ExamResultSetup;

// What the sign details popup is opened with (defined by the screen library that opens it).
struct SignDetailsSetup;

namespace ScreenKeys {

// A screen of "Main" stands under its class name.
constexpr ScreenKey inMain(const char* className) {
    return {"Main", className, className};
}
// The initial screen of a storyboard of its own.
constexpr ScreenKey initialOf(const char* storyboard, const char* className) {
    return {storyboard, "", className};
}

// Start, onboarding and the main menu.
inline constexpr ScreenKey splash = inMain("SplashSelectStateViewController");
inline constexpr ScreenKey onboarding1 = initialOf("Onboarding1VC", "Onboarding1ViewController");
inline constexpr ScreenKey onboarding2 = initialOf("Onboarding2VC", "Onboarding2ViewController");
inline constexpr ScreenKey onboarding3 = initialOf("Onboarding3VC", "Onboarding3ViewController");
inline constexpr ScreenKey stateList = initialOf("StatesVC", "StateSelectionViewController");
inline constexpr ScreenKey languageChoice =
    initialOf("LanguageSelectionVC", "LanguageSelectionViewController");
inline constexpr ScreenKey mainMenu = inMain("MainMenuViewController");

// Practice and exams.
inline constexpr ScreenKeyWith<PracticeMode> practicePager{inMain("PracticePageViewController")};
inline constexpr ScreenKeyWith<PracticePageSetup> practiceQuestion{
    initialOf("PracticeQuestion", "PracticeQuestionViewController")};
inline constexpr ScreenKey emptyQuiz = inMain("EmptyQuestionViewController");
inline constexpr ScreenKey examDashboard = inMain("ExamSelectionViewController");
inline constexpr ScreenKeyWith<ExamIntroSetup> examIntro{inMain("StartQuizViewController")};
inline constexpr ScreenKey examPager = inMain("ExamViewController");
inline constexpr ScreenKey examQuestion = inMain("ExamQuestionViewController");
inline constexpr ScreenKeyWith<ExamResultSetup> examResult{inMain("ExamResultViewController")};
inline constexpr ScreenKey scorecard = inMain("ScoreboardViewController");

// Question bank, traffic signs and favourites.
inline constexpr ScreenKey questionBank = inMain("QBListViewController");
inline constexpr ScreenKey favoritesMenu = inMain("FavoritesSelectionViewController");
inline constexpr ScreenKey favoriteQuestions = inMain("FavQuestionsViewController");
inline constexpr ScreenKey favoriteSigns = inMain("FavSignsViewController");
inline constexpr ScreenKey signCategories = inMain("SignTypeViewController");
// The sign grid is opened with a category key ("" shows the first category).
inline constexpr ScreenKeyWith<QString> signGrid{inMain("SignsGridViewController")};
// The sign details popup is opened with the sign and the screen to tell of a favourite change.
inline constexpr ScreenKeyWith<SignDetailsSetup> signDetails{
    {"TrafficSigns", "SignDetailsViewController", "SignDetailsViewController"}};

// Settings, feedback, rating and the planner.
inline constexpr ScreenKey settings = inMain("SettingsViewController");
inline constexpr ScreenKey feedback = initialOf("FeedbackModal", "FeedbackViewController");
inline constexpr ScreenKey ratingPrompt =
    initialOf("ReviewStoryboard", "PracticeReviewViewController");
inline constexpr ScreenKey plannerSetup = inMain("PlannerSetupViewController");
inline constexpr ScreenKey plannerCountdown = inMain("PlannerExamViewController");

// Storyboard names that screens created from "Main" declare as their own (StoryboardLoadable);
// nothing is created from them.
inline constexpr const char* mainMenuStoryboard = "MainMenuStoryboard"; // also the practice pager
inline constexpr const char* splashStoryboard = "SplashSelectStateVC";
inline constexpr const char* favoritesMenuStoryboard = "FavoritesSelectionVC";
inline constexpr const char* favoriteQuestionsStoryboard = "FavQuestionsVC";
inline constexpr const char* favoriteSignsStoryboard = "FavSignsVC";
inline constexpr const char* settingsStoryboard = "SettingsStoryboard";
inline constexpr const char* plannerSetupStoryboard = "PlannerSetupStoryboard";
inline constexpr const char* plannerCountdownStoryboard = "PlannerExamStoryboard";

} // namespace ScreenKeys
