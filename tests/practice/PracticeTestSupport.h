#pragma once

// A navigation stack rooted at a stand-in main menu, as the practice and exam screens find it in
// the app, the frame every screen test of this folder shares, and small readers of the progress
// the screens write.

#include "Scenario.h"
#include "TestEnvironment.h"
#include "platform/NavigationController.h"
#include "store/ProgressRecords.h"

#include <memory>
#include <optional>

class QWidget;

// Stands in for the main menu: the practice screens return to the screen of this class name.
class MainMenuViewController : public ViewController {
    Q_OBJECT
public:
    using ViewController::ViewController;
};

struct MenuStack {
    MenuStack();
    ~MenuStack();
    NavigationController* nav;
    MainMenuViewController* menu;
};

// The frame of a screen test: a test environment with the bundle's resources and, per test, a reset
// environment and exam holder, animations off and a fresh stack over the menu.
struct ScreenTestFixture {
    void setUpTestCase();
    void setUpTest();
    void tearDownTest();

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<MenuStack> stack;
};

// Forgets everything the shared exam holder knows (listeners, states, the running exam).
void resetExamHolder();

// The stored progress row of a question in the current language, if any.
std::optional<PracticeQuestionState> storedState(int64_t questionId);
