#include "PracticeTestSupport.h"

#include "platform/Animations.h"
#include "store/ExamHolder.h"

#include <QTest>
#include <QWidget>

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

void ScreenTestFixture::setUpTestCase() {
    env = std::make_unique<TestEnvironment>();
    env->linkBundleResources();
}

void ScreenTestFixture::setUpTest() {
    Animations::setEnabled(false);
    env->reset();
    resetExamHolder();
    stack = std::make_unique<MenuStack>();
}

void ScreenTestFixture::tearDownTest() {
    stack.reset();
    resetExamHolder();
    Animations::setEnabled(true);
}

void resetExamHolder() {
    ExamHolder::shared() = ExamHolder();
}
