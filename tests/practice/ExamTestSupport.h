#pragma once

// Helpers of the exam screen tests: exams over chosen fixture questions,
// and taps through the widgets.

#include "PracticeTestSupport.h"
#include "store/Wrappers.h"

#include <QList>

class QWidget;

// Selects the fixture state `id` (1 ALASKA 5/4, 2 NEW JERSEY 10/8, 3 OREGON 12/9) in the holder
// and in the "state_selected" setting.
void selectState(int id);
// The running exam over the fixture questions of `ids`, in that order; also the holder's list.
QList<ExamQuestionPtr> examOf(const QList<int64_t>& ids);
// Stores progress for the fixture questions of `ids`: practised, last answered wrongly, favourite.
void markQuestions(const QList<int64_t>& ids, bool practised, bool wrong, bool favourite);
// The text of the label of this object name inside `screen`.
QString labelText(const QObject* screen, const char* name);
// A fixture question by id.
PracticeQuestion fixtureQuestion(int64_t id);
