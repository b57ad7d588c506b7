#pragma once

#include "store/Wrappers.h"

#include <QList>

// The favourite questions: those of the current language whose progress marks them favourite.
class FavoriteQuestionsViewModel final {
public:
    // Loads the favourite questions in content order into `list`; false, after one console line,
    // when either database cannot be read (`list` is then left as it was).
    bool fetchFavoriteQuestions();
    // The questions loaded last.
    const QList<QuestionWrapperPtr>& questions() const { return list; }

private:
    QList<QuestionWrapperPtr> list;
};
