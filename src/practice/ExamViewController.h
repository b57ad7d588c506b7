#pragma once

// The timed exam: one page per drawn question, in exam order. Pages move on by themselves after
// an answer or a time-out; a rightward drag on the first page returns to the introduction.

#include "practice/SwipeBackPager.h"
#include "store/Wrappers.h"

// How an exam page asks its pager to show the page after or before it.
class ExamViewNavDelegate {
public:
    virtual ~ExamViewNavDelegate() = default;
    virtual void goToNextPage() = 0;
    virtual void goToPreviousPage() = 0;
};

class ExamViewController final : public SwipeBackPager, public ExamViewNavDelegate {
    Q_OBJECT
public:
    explicit ExamViewController(QWidget* parent = nullptr);

    QList<ExamQuestionPtr> features; // set by the creator: the entries of the running exam

    void buildExamPages();

    void goToNextPage() override;
    void goToPreviousPage() override;

protected:
    void viewDidLoad() override;
};
