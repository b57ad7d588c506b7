#include "practice/PracticeBank.h"

#include "store/ProgressRecords.h"

#include <QSet>

namespace {

class DatabasePracticeBank final : public PracticeBank {
public:
    QList<int64_t> pageIds(PracticeMode mode) override {
        QList<int64_t> ids =
            openContentDatabase()->read([](Database& db) { return fetchQuestionIds(db); });
        if (mode == PracticeMode::Practice)
            return ids;
        QSet<int64_t> wrong;
        for (const PracticeQuestionState& state : loadWronglyAnsweredStates())
            wrong.insert(state.questionId);
        ids.removeIf([&wrong](int64_t id) { return !wrong.contains(id); });
        return ids;
    }

    QList<QuestionWrapperPtr> questions(const QList<int64_t>& ids) override {
        const QList<PracticeQuestion> found = openContentDatabase()->read(
            [&ids](Database& db) { return fetchQuestionsWithIds(db, ids); });
        return pairQuestions(found, loadQuestionStatesWithIds(ids));
    }
};

} // namespace

std::shared_ptr<PracticeBank> databasePracticeBank() {
    return std::make_shared<DatabasePracticeBank>();
}
