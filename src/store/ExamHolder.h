#pragma once

// The exam simulation: the states and the selected one, the exam dashboard rows built from the
// question bank and the learner's progress, the running exam with its answers, and the pass test.
// One shared instance for the process; it reports to the dashboard and the exam introduction
// while they exist.

#include "platform/Listener.h"
#include "store/Wrappers.h"

#include <QList>

#include <optional>

class ExamHolderDelegate {
public:
    virtual ~ExamHolderDelegate() = default;
    // An exam was drawn or is offered again; `total` is the length of the pool it came from.
    virtual void examPrepared(const QList<ExamQuestionPtr>& questions, int total) = 0;
    virtual void sectionsLoaded(const QList<ExamType>& sections) = 0;
};

class ExamHolderStateDelegate {
public:
    virtual ~ExamHolderStateDelegate() = default;
    virtual void stateLoaded(const State& state) = 0;
};

class ExamHolder {
public:
    static ExamHolder& shared();
    ExamHolder() = default;

    // Offers the current exam again: the same questions in the same order, every answer cleared.
    void tryAgain();
    // The questions of the running exam answered with the option their answer names.
    qsizetype correctCount() const;
    // Whether the right answers of the running exam reach the selected state's pass mark.
    bool isPassed() const;
    // Draws an exam of the selected state's size from the shuffled pool of the dashboard row of
    // kind `index`; the whole pool when it is smaller. Nothing happens for a row not offered.
    void prepareExam(ExamKind index);
    // Reads the states, selects one, and builds the dashboard rows.
    void setupExamDashboardData();
    // Reads the states and selects one, once.
    void loadStates();

    // Progress writes of one question; failures are printed, not reported.
    static void AddToFavorites(const QuestionWrapper& wrapper);
    static void addQuestionToPracticeList(const QuestionWrapper& wrapper);
    static void recordQuizAnswer(const QuestionWrapper& wrapper, bool isCorrect);

    Listener<ExamHolderDelegate> listener;
    Listener<ExamHolderStateDelegate> stateChangeDelegate;
    QList<State> states;
    std::optional<State> selectedState;
    QList<ExamQuestionPtr> list;
    QList<QuestionWrapperPtr> totalQuestions;
    QList<ExamType> sections;
    ExamKind lastSelectedExamIndex = ExamKind::All;

private:
    void selectState(const QList<State>& read);
};

// Shuffles in place (Fisher-Yates) with unbiased draws from the system's secure random source.
void secureShuffle(QList<QuestionWrapperPtr>& pool);
