#pragma once

#include "question.h"
#include "text.h"

#include <QList>
#include <QStringList>

#include <cmath>
#include <functional>

// The cues of wording a test-wise learner reads without knowing the rule asked for: absolute
// words, cautious wording, a reason argued in the option itself, and the reader who combines them.
namespace content_check {

// Right and wrong options carrying a mark (an absolute word, cautious wording, a justification).
struct OptionShares {
    int right = 0;
    int rightOptions = 0;
    int wrong = 0;
    int wrongOptions = 0;

    double rightShare() const { return rightOptions ? double(right) / rightOptions : 0.0; }
    double wrongShare() const { return wrongOptions ? double(wrong) / wrongOptions : 0.0; }
    double gap() const { return std::abs(wrongShare() - rightShare()); }
};

// The options of `questions` whose text `marked` holds, counted apart for right and wrong ones.
OptionShares optionShares(const QList<Question>& questions,
                          const std::function<bool(const QString&)>& marked);

// The options (0 = a … 3 = d) a learner keeps who never sees the key and reads only the options'
// surface, one rule after the other: drop the options that give a reason for themselves, then
// those with an absolute word, then keep the cautious ones. A rule that would leave no option is
// passed over. The learner then picks one of the options kept at random.
QList<int> surfaceReaderKeeps(const Question& question, Language language);

// How that learner scores over a bank, against picking any option at random.
struct SurfaceReaderScore {
    int questions = 0;
    double right = 0.0;    // the right answers that learner expects: 1 / kept, when the key is kept
    double guessing = 0.0; // the right answers random picks expect: 1 / options

    double score() const { return questions ? right / questions : 0.0; }
    double guessingScore() const { return questions ? guessing / questions : 0.0; }
    double lead() const { return score() - guessingScore(); }
};

SurfaceReaderScore surfaceReaderScore(const QList<Question>& questions, Language language);

// Every option starts with a capital letter, as a sentence does, whether or not it completes the
// question's text: an option whose first letter or digit is a small letter, as "312 b".
QStringList smallLetterStarts(const QList<Question>& questions);

// The first `shown` items joined with commas, and how many more there are: "312 b, 313 a and 40
// more".
QString abridged(const QStringList& items, qsizetype shown = 10);

} // namespace content_check
