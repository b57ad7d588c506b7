#include "reference/QBViewModel.h"

#include "store/ConsoleTexts.h"

void QBViewModel::setupData(const QuestionsCompletion& completion) {
    list.clear();
    try {
        list = loadQuestionWrappers();
    } catch (const DatabaseError& error) {
        completion(RepositoryError::dbError);
        printDatabaseIssue(ConsoleText::questionBankIssueWithDb, error);
        return;
    }
    completion(list);
}

std::optional<bool> QBViewModel::toggleFavorites(const QuestionWrapper& wrapper) {
    return toggleQuestionFavorite(wrapper.q.id, ConsoleText::questionBankFavoriteIssueWithDb);
}
