#include "reference/QBViewModel.h"

#include "store/ConsoleTexts.h"

bool QBViewModel::setupData() {
    list.clear();
    try {
        list = loadQuestionWrappers();
    } catch (const DatabaseError&) {
        printLine(ConsoleText::questionBankIssueWithDb);
        return false;
    }
    return true;
}

void QBViewModel::toggleFavorites(const QuestionWrapper& wrapper) {
    try {
        writeQuestionState(
            wrapper.q.id, [](PracticeQuestionState& state) { state.favorited = !state.favorited; });
    } catch (const DatabaseError&) {
        printLine(ConsoleText::questionBankFavoriteIssueWithDb);
    }
}
