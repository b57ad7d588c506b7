#pragma once

#include "store/ProgressRecords.h"
#include "store/Wrappers.h"

#include <QList>

#include <functional>
#include <optional>
#include <variant>

// What loading a question list hands its completion: the questions, or the error that stopped it.
using QuestionsOrError = std::variant<QList<QuestionWrapperPtr>, RepositoryError>;
using QuestionsCompletion = std::function<void(const QuestionsOrError&)>;

// The question bank's data: every question of the current language with the learner's progress,
// and the favourite mark of one question written to the progress file.
class QBViewModel final {
public:
    // Loads every question in content order into `list` and hands them to `completion` before
    // returning. When either database cannot be read, `list` stays empty, `completion` gets
    // RepositoryError::dbError and then the view model prints its own line.
    void setupData(const QuestionsCompletion& completion);
    // Flips the stored favourite mark of the question (a new row marks it) and gives the row the
    // current language; answers the mark now stored, or nothing, after the failure and its cause
    // are printed, when nothing was stored.
    static std::optional<bool> toggleFavorites(const QuestionWrapper& wrapper);
    // The questions loaded last.
    const QList<QuestionWrapperPtr>& questions() const { return list; }

private:
    QList<QuestionWrapperPtr> list;
};
