#include "PracticeTestSupport.h"

#include "frame/ScreenRegistry.h"
#include "store/ExamHolder.h"

#include <QTest>
#include <QWidget>

std::optional<PracticeQuestionState> storedState(int64_t questionId) {
    for (const PracticeQuestionState& state : loadQuestionStates()) {
        if (state.questionId == questionId)
            return state;
    }
    return std::nullopt;
}

void PracticeScreenTest::initTestCase() {
    ScreenTest::initTestCase();
    ScreenRegistry::shared().registerStandIn(ScreenKeys::mainMenu);
}

void PracticeScreenTest::init() {
    ScreenTest::init();
    resetExamHolder();
    menu = makeMenu();
    show(menu);
}

void PracticeScreenTest::cleanup() {
    ScreenTest::cleanup();
    menu = nullptr;
    resetExamHolder();
}

ViewController* PracticeScreenTest::makeMenu() {
    return ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu);
}

void resetExamHolder() {
    ExamHolder::shared().reset();
}
