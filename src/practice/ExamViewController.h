#pragma once

// The timed exam: one page per drawn question, in exam order. Pages move on by themselves after
// an answer or a time-out; a rightward drag on the first page returns to the introduction. Pages
// are made as they come into view; what a page keeps when it is deleted and made again (its
// clock, its answer) lives in the pager's record of that position.

#include "practice/ExamQuestionViewController.h"
#include "practice/SwipeBackPager.h"
#include "store/Wrappers.h"

#include <QHash>

class ExamViewController final : public SwipeBackPager {
    Q_OBJECT
public:
    // `entries`: the running exam, whose entries the pages write their answers into.
    explicit ExamViewController(QList<ExamQuestionPtr> entries = {}, QWidget* parent = nullptr);

    const QList<ExamQuestionPtr>& entries() const { return features; }

    // What a page asks for: the page after (before) the one shown.
    void goToNextPage();
    void goToPreviousPage();

protected:
    void viewDidLoad() override;
    ViewController* makePage(int position) override;

private:
    const QList<ExamQuestionPtr> features;
    QHash<int, std::shared_ptr<ExamPageProgress>> progress; // by position, for pages made so far
};
