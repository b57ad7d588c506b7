#pragma once

// Questions and signs paired with the learner's progress, shared by reference between the
// holders and the screens: a favourite mark set through one holder is seen by all.

#include "store/ContentRecords.h"
#include "store/ProgressRecords.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

struct QuestionWrapper {
    PracticeQuestion q;
    PracticeQuestionState state;
};
using QuestionWrapperPtr = std::shared_ptr<QuestionWrapper>;

struct TrafficSignWrapper {
    TrafficSign sign;
    TrafficSignState state;
};
using TrafficSignWrapperPtr = std::shared_ptr<TrafficSignWrapper>;

// One question of the running exam with the learner's answer.
struct ExamQuestion {
    explicit ExamQuestion(QuestionWrapperPtr question) : question(std::move(question)) {}
    const QuestionWrapperPtr question;
    std::optional<QString> answeredOption; // the chosen option's text; none when time ran out
    std::optional<int> answeredIndex;      // position in the exam once answered or timed out
};
using ExamQuestionPtr = std::shared_ptr<ExamQuestion>;

// The kinds of exam the dashboard offers, each drawn from its own pool of questions.
enum class ExamKind { Practiced, WronglyAnswered, All, Favorites };
// Whether `kind` is one of the four (a value converted from elsewhere may be none of them).
bool isExamKind(ExamKind kind);
// The picture of each kind; empty for a value that names none.
QString examPicture(ExamKind kind);

// One row of the exam dashboard. Its pool is held as question ids: an exam reads the text of the
// questions it draws only.
struct ExamType {
    ExamKind index = ExamKind::Practiced;
    QString text;
    QString subText;
    QString image;
    QList<int64_t> questionIds; // the pool, in the bank's order
};

// One wrapper per question, in the questions' order, with the stored state of the same id (flags
// false when there is none) and the current language as locale.
QList<QuestionWrapperPtr> pairQuestions(const QList<PracticeQuestion>& questions,
                                        const QList<PracticeQuestionState>& states);
// Every question of the current language paired with its stored state, from both databases (the
// state table is made when missing). Throws DatabaseError.
QList<QuestionWrapperPtr> loadQuestionWrappers();
// How many questions of the current language the learner has practised, from the question ids
// and the light read of the marks (no question text is read). Throws DatabaseError.
int countPracticedQuestions();
// The same for signs.
QList<TrafficSignWrapperPtr> pairSigns(const QList<TrafficSign>& signs,
                                       const QList<TrafficSignState>& states);
