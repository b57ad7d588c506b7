#pragma once

// The frame every screen test of this folder shares (a window rooted at a stand-in main menu, as
// the practice and exam screens find it in the app) and small readers of the progress the screens
// write.

#include "Scenario.h"
#include "ScreenTest.h"
#include "store/ProgressRecords.h"

#include <memory>
#include <optional>

class QWidget;

// The base of the practice and exam screen tests: a ScreenTest whose window starts at a stand-in
// for the main menu, made under the menu's key so that every way back to the menu finds it, with
// the shared exam holder forgotten before and after each test.
class PracticeScreenTest : public ScreenTest {
    Q_OBJECT
protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    // A new stand-in for the main menu.
    static ViewController* makeMenu();

    ViewController* menu = nullptr; // the root of the window of the test
};

// Forgets everything the shared exam holder knows (listeners, states, the running exam).
void resetExamHolder();

// The stored progress row of a question in the current language, if any.
std::optional<PracticeQuestionState> storedState(int64_t questionId);
