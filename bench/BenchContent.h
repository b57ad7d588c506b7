#pragma once

// Generated banks for the benchmarks: a content database of N questions in the tables and columns
// the content builder writes, and a progress row for every question, in the temporary bundle and
// application-support folder of a TestEnvironment. Size 0 stands for the real bank of the built
// app (build/bin/rok_exam.db).

#include "TestEnvironment.h"
#include "store/ContentRecords.h"
#include "store/ProgressRecords.h"

#include <QList>

// Questions with ids 1..n, four options each.
QList<PracticeQuestion> makeQuestions(int n);
// One progress row per question id: some practised, some wrong, some favourite.
QList<PracticeQuestionState> makeStates(const QList<PracticeQuestion>& questions);

// The content database as the content builder writes it, holding `questions` in English.
void writeContentDatabase(const QString& path, const QList<PracticeQuestion>& questions);
// Stores the progress rows in the progress database of the current application-support folder.
void writeProgressRows(const QList<PracticeQuestionState>& states);

class BenchBank {
public:
    BenchBank();
    // Points the bundle at a bank of `size` questions (0: the real one) and stores a progress row
    // for each of its questions; does nothing when that bank is already in place.
    void use(int size);

private:
    TestEnvironment env;
    int current = -1;
};

// Adds the bank sizes as data rows: "real" (when `withReal`), 400, 4000 and 20000.
void addSizeRows(bool withReal);
