#include "practice/ExamViewController.h"

ExamViewController::ExamViewController(QList<ExamQuestionPtr> entries, QWidget* parent)
    : SwipeBackPager(parent), features(std::move(entries)) {}

void ExamViewController::viewDidLoad() {
    SwipeBackPager::viewDidLoad();
    installSwipeBack();
    setPageCount(int(features.size()));
    showFirstPage();
}

ViewController* ExamViewController::makePage(int position) {
    std::shared_ptr<ExamPageProgress>& kept = progress[position];
    if (!kept)
        kept = std::make_shared<ExamPageProgress>();
    auto* page = new ExamQuestionViewController(
        {features.at(position), position, int(features.size()), kept});
    connect(page, &ExamQuestionViewController::goToNextPage, this,
            &ExamViewController::goToNextPage);
    connect(page, &ExamQuestionViewController::goToPreviousPage, this,
            &ExamViewController::goToPreviousPage);
    return page;
}

void ExamViewController::goToNextPage() {
    turnPage(true);
}

void ExamViewController::goToPreviousPage() {
    turnPage(false);
}
