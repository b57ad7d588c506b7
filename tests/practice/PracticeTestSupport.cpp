#include "PracticeTestSupport.h"

MenuStack::MenuStack() : nav(nullptr), menu(new MainMenuViewController) {
    nav = new NavigationController(menu);
    nav->resize(390, 844);
    nav->show();
}

MenuStack::~MenuStack() {
    delete nav;
}

std::optional<PracticeQuestionState> storedState(int64_t questionId) {
    for (const PracticeQuestionState& state : loadQuestionStates()) {
        if (state.questionId == questionId)
            return state;
    }
    return std::nullopt;
}
