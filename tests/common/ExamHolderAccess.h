#pragma once

// What only a drawn exam sets in the app, set directly by tests: the selected state and a running
// exam of chosen questions.

#include "store/ExamHolder.h"

struct ExamHolderAccess {
    static void setSelectedState(ExamHolder& holder, std::optional<State> state) {
        holder.data.selectedState = std::move(state);
    }
    static void setList(ExamHolder& holder, QList<ExamQuestionPtr> exam) {
        holder.data.poolSize = exam.size();
        holder.data.list = std::move(exam);
    }
};
