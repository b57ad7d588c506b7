#pragma once

// Where the practice pager finds its questions: the order of the pages at open (ids alone, cheap
// at any bank size) and a question's text and stored state only when its page is made.

#include "practice/PracticeMode.h"
#include "store/Wrappers.h"

#include <memory>

class PracticeBank {
public:
    virtual ~PracticeBank() = default;
    // The questions of the pages, in order: the whole bank, or in quiz mode those last answered
    // wrongly. Throws DatabaseError.
    virtual QList<int64_t> pageIds(PracticeMode mode) = 0;
    // The questions with these ids, in that order, each with its stored state (flags false when it
    // has none) and the current language as locale. Throws DatabaseError.
    virtual QList<QuestionWrapperPtr> questions(const QList<int64_t>& ids) = 0;
};

// The bank of the content database with the learner's progress.
std::shared_ptr<PracticeBank> databasePracticeBank();
