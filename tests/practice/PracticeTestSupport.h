#pragma once

// A navigation stack rooted at a stand-in main menu, as the practice screens find it in the app,
// and small readers of the progress the screens write.

#include "platform/NavigationController.h"
#include "store/ProgressRecords.h"

#include <optional>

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

// The stored progress row of a question in the current language, if any.
std::optional<PracticeQuestionState> storedState(int64_t questionId);
