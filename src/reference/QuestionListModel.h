#pragma once

#include "store/Wrappers.h"

#include <QAbstractListModel>
#include <QList>

#include <functional>

// The rows of a question list, one question with its progress each, in the order given. Views,
// delegates and the search read a row through its roles only. The wrappers are shared: a heart
// flipped here is seen by every holder of the same wrapper.
class QuestionListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles {
        // Qt::DisplayRole: "Q: " and the question, as the row shows it.
        QuestionRole = Qt::UserRole, // the question text alone, which the search looks in
        AnswerRole,                  // the right option as shown (with the state's limit)
        ImageRole,                   // the picture's name; empty for a row without one
        FavoritedRole,               // bool; writable: flips the mark in memory
        WrapperRole,                 // the QuestionWrapperPtr
        IdRole,                      // the question's id (qint64): cheaper to read than the wrapper
    };

    using QAbstractListModel::QAbstractListModel;

    void setQuestions(const QList<QuestionWrapperPtr>& list);
    const QList<QuestionWrapperPtr>& questions() const { return rows; }
    // Takes the index of the row of `question`.
    static std::function<bool(const QModelIndex&)> isRowOf(const QuestionWrapperPtr& question);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // FavoritedRole sets the shown mark in memory only: the heart flips at the tap, the screen
    // stores the mark through the store's toggle and flips it back here when that fails.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text of the right option shown for `question`: the option its answer names, with the
    // selected state's limit where that applies; empty for an answer that names no option.
    static QString answerText(const PracticeQuestion& question);

private:
    QList<QuestionWrapperPtr> rows;
};
