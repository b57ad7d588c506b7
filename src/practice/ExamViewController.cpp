#include "practice/ExamViewController.h"

#include "practice/ExamQuestionViewController.h"

ExamViewController::ExamViewController(QWidget* parent) : SwipeBackPager(parent) {}

void ExamViewController::viewDidLoad() {
    SwipeBackPager::viewDidLoad();
    index = selectedIndex;
    installSwipeBack();
    buildExamPages();
}

void ExamViewController::buildExamPages() {
    for (qsizetype i = 0; i < features.size(); ++i) {
        auto* page = new ExamQuestionViewController({features.at(i), int(i), int(features.size())});
        connect(page, &ExamQuestionViewController::goToNextPage, this,
                &ExamViewController::goToNextPage);
        connect(page, &ExamQuestionViewController::goToPreviousPage, this,
                &ExamViewController::goToPreviousPage);
        appendPage(page);
    }
    showFirstPage();
}

void ExamViewController::goToNextPage() {
    turnPage(true);
}

void ExamViewController::goToPreviousPage() {
    turnPage(false);
}
