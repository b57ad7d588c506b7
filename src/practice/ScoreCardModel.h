#pragma once

#include "store/Wrappers.h"

#include <QAbstractListModel>
#include <QList>

// How a scorecard row judges the learner's answer; the answer line takes its colour from it.
enum class ScoreVerdict {
    Correct,
    Incorrect,
    Unanswered,
    Unjudged, // the question names no right option: no verdict colour
};

// The rows of the scorecard, one per question of the exam, in exam order. The texts are worked
// out from the exam entries each time a row is read, so a row shows the answer as it stands.
class ScoreCardModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        // Qt::DisplayRole: "Q: " and the question.
        AnswerRole = Qt::UserRole, // "Your Answer: " and the answer as shown
        RightAnswerRole,           // the right option as shown; empty when none is named
        VerdictRole,               // a ScoreVerdict, as int
        VerdictImageRole,          // the name of the verdict icon
        ImageRole,                 // the question's picture; empty for a text row
        FavoritedRole,             // bool; writable: flips the mark in memory
        WrapperRole,               // the QuestionWrapperPtr
    };

    using QAbstractListModel::QAbstractListModel;

    void setExam(const QList<ExamQuestionPtr>& exam);
    const QList<ExamQuestionPtr>& exam() const { return rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // FavoritedRole sets the shown mark in memory only: the heart flips at the tap, the screen
    // stores the mark through the store's toggle and flips it back here when that fails.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<ExamQuestionPtr> rows;
};
