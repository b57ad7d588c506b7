#pragma once

// What a practice page shows and how it judges a tap, apart from its widgets.

#include "store/AppEvents.h"
#include "store/ContentRecords.h"

#include <QString>

class PracticeQuestionViewModel {
public:
    // A tap on option `number` showing `text` is right when the first option with that text is
    // that option and the answer names it; a later option repeating an earlier text is never right.
    static bool isRightAnswer(const PracticeQuestion& question, int number, const QString& text);

    static QString questionText(const PracticeQuestion& question);
    // "<n>/400" for the page at `questionIndex` (from 0): the counter counts against the full bank,
    // whatever the pager holds.
    static QString counterText(int questionIndex);
    // The localised invitation, a line feed and the app's store page.
    static QString shareText();

    AnalyticsTracker analytics2;
};
