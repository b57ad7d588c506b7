#pragma once

// What a practice page shows and how it judges a tap, apart from its widgets.

#include "store/AppEvents.h"
#include "store/ContentRecords.h"

#include <QString>
#include <QStringList>

class PracticeQuestionViewModel {
public:
    // The practice counter counts against the full bank, whatever the pager holds.
    static constexpr int questionBankSize = 400;

    // Options are numbered 1 to 4 (a to d); the question's answer names one by its digit.
    static QString optionText(const PracticeQuestion& question, int number);
    // The option the answer names, or 0 when the answer is not "1" to "4".
    static int correctOption(const PracticeQuestion& question);
    // A tap on option `number` showing `text` is right when the first option with that text is
    // that option and the answer names it; a later option repeating an earlier text is never right.
    static bool isRightAnswer(const PracticeQuestion& question, int number, const QString& text);

    // The four option titles as shown: option a of the state-limit questions shows the limit.
    static QStringList optionTitles(const PracticeQuestion& question);
    static QString questionText(const PracticeQuestion& question);
    // "<n>/400" for the page at `questionIndex` (from 0).
    static QString counterText(int questionIndex);
    // The localised invitation, a line feed and the app's store page.
    static QString shareText();

    AnalyticsTracker analytics2;
};
