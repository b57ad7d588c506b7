#pragma once

// The exam simulation: the states and the selected one, the exam dashboard rows built from the
// question bank and the learner's progress, the running exam with its answers, and the pass test.
// One shared instance for the process; it reports to the dashboard and the exam introduction
// while they exist.

#include "platform/Listener.h"
#include "store/Wrappers.h"

#include <QHash>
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

class ExamHolder final {
public:
    static ExamHolder& shared();
    ExamHolder() = default;
    ExamHolder(const ExamHolder&) = delete;
    ExamHolder& operator=(const ExamHolder&) = delete;

    // The one receiver of drawn exams and rows, and the one receiver of the selected state: the
    // screen that set itself last.
    void setListener(ExamHolderDelegate* screen) { data.listener.set(screen); }
    void setStateChangeDelegate(ExamHolderStateDelegate* screen) {
        data.stateChangeDelegate.set(screen);
    }
    ExamHolderDelegate* listener() const { return data.listener.get(); }

    // Every state, read once.
    const QList<State>& states() const { return data.states; }
    const std::optional<State>& selectedState() const { return data.selectedState; }
    // The dashboard rows of the last load.
    const QList<ExamType>& sections() const { return data.sections; }
    // The running exam, in the order of its pages; the exam pages write the answers into it.
    const QList<ExamQuestionPtr>& list() const { return data.list; }
    // The length of the pool the running exam was drawn from.
    qsizetype poolSize() const { return data.poolSize; }
    // The kind of exam chosen last; a new test draws the same kind.
    ExamKind lastSelectedExamIndex() const { return data.lastSelectedExamIndex; }
    void setLastSelectedExamIndex(ExamKind index) { data.lastSelectedExamIndex = index; }

    // Offers the current exam again: the same questions in the same order, every answer cleared.
    void tryAgain();
    // The questions of the running exam answered with the option their answer names.
    qsizetype correctCount() const;
    // Whether the right answers of the running exam reach the selected state's pass mark.
    bool isPassed() const;
    // Draws an exam of the selected state's size from the shuffled pool of the dashboard row of
    // kind `index`, reading the text of the drawn questions only; the whole pool when it is
    // smaller. Nothing happens for a row not offered.
    void prepareExam(ExamKind index);
    // Reads the states, selects one, and builds the dashboard rows from the question ids and the
    // learner's marks. False, after the failure and its cause are printed, when either database
    // could not be read: the rows are then those of the last load, and the listener is not told.
    bool setupExamDashboardData();
    // Reads the states and selects one, once. False, after the failure and its cause are printed,
    // when the states could not be read.
    bool loadStates();
    // Forgets everything, listeners included: the holder is as new.
    void reset() { data = {}; }

    // Progress writes of one question: true once stored; a failure is printed with its cause and
    // answered false, and then nothing of it was stored. The favourite toggle answers the mark now
    // stored, which a heart shows, or nothing after a failure.
    static std::optional<bool> AddToFavorites(const QuestionWrapper& wrapper);
    static bool addQuestionToPracticeList(const QuestionWrapper& wrapper);
    static bool recordQuizAnswer(const QuestionWrapper& wrapper, bool isCorrect);

private:
    friend struct ExamHolderAccess; // tests: a chosen state and a running exam of chosen questions

    void selectState(const QList<State>& read);
    // The wrappers of these questions, in this order; those not handed out before are read with
    // their text and paired with the marks of the last load. Throws DatabaseError.
    QList<QuestionWrapperPtr> wrappersOf(const QList<int64_t>& ids);

    struct Data {
        Listener<ExamHolderDelegate> listener;
        Listener<ExamHolderStateDelegate> stateChangeDelegate;
        QList<State> states;
        std::optional<State> selectedState;
        QList<ExamQuestionPtr> list;
        qsizetype poolSize = 0;
        QList<ExamType> sections;
        ExamKind lastSelectedExamIndex = ExamKind::All;
        // The marked questions of the last load, and every wrapper handed out since: a question
        // drawn again is the same object, so a favourite marked during an exam shows in the next.
        QHash<int64_t, QuestionMarks> marks;
        QHash<int64_t, QuestionWrapperPtr> wrappers;
    } data;
};

// Shuffles in place (Fisher-Yates) with unbiased draws from the system's secure random source.
void secureShuffle(QList<int64_t>& pool);
