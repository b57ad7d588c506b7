#pragma once

// The timed exam: one page per drawn question, in exam order. Pages move on by themselves after
// an answer or a time-out; a rightward drag on the first page returns to the introduction.

#include "practice/SwipeBackPager.h"
#include "store/Wrappers.h"

class ExamViewController final : public SwipeBackPager {
    Q_OBJECT
public:
    explicit ExamViewController(QWidget* parent = nullptr);

    QList<ExamQuestionPtr> features; // set by the creator: the entries of the running exam

    void buildExamPages();

    // What a page asks for: the page after (before) the one shown.
    void goToNextPage();
    void goToPreviousPage();

protected:
    void viewDidLoad() override;
};
