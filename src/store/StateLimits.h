#pragma once

// Questions 502, 563 and 575 ask for a limit that depends on the state. The stored option a holds
// one value for all states; screens show the selected state's limit ("0.00%", "0.01%" or "0.02%")
// in its place. Display only: answers are still judged against the stored texts.

#include "store/ContentRecords.h"

#include <QHash>
#include <QString>

// Upper-case state names to limits; empty until setupStateLimits.
QHash<QString, QString>& stateLimits();
void setupStateLimits();

// The limit of the stored "state_selected" (exact match), "0.02" when it has no entry.
QString stateLimit();
// Whether the question is one that carries the state's limit.
bool carriesStateLimit(const PracticeQuestion& question);

// Where an option text is shown.
enum class LimitPlace {
    FirstOptionButton, // option a on the practice and exam pages
    CorrectAnswerRow,  // the correct-answer text of a row without a picture
    UserAnswerRow      // the learner's answer in a scorecard row without a picture
};

// The text to show for `stored` (an option text of `question`) at `place`: the state's limit
// followed by "%" where it applies, else `stored`. The limit stands in for option a on the pages
// always, and in the rows when the answer is "1" (for the learner's answer: when it is option a).
QString displayedOptionText(const PracticeQuestion& question, const QString& stored,
                            LimitPlace place);
