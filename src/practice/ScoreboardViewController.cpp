#include "practice/ScoreboardViewController.h"

#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "practice/ScreenParts.h"
#include "store/ExamHolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ScoreboardViewController::ScoreboardViewController(QWidget* parent) : ViewController(parent) {}

void ScoreboardViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    ScreenHeader header = makeScreenHeader(this, L("scorecard_title"));
    backBtn = header.back;
    root->addWidget(header.bar);
    tableView = new RowTable(this);
    root->addWidget(tableView, 1);

    const BottomBar bottom = makeBottomBar(this, {16, 8, 16, 8}, 12);
    btnTryAgain = new QPushButton(L("scorecard_try_again"), bottom.bar);
    setRole(btnTryAgain, Role::Secondary);
    btnNewTest = new QPushButton(L("scorecard_new_test"), bottom.bar);
    setRole(btnNewTest, Role::Primary);
    bottom.row->addWidget(btnTryAgain, 1);
    bottom.row->addWidget(btnNewTest, 1);
    root->addWidget(bottom.bar);

    connect(btnTryAgain, &QPushButton::clicked, this, &ScoreboardViewController::tryAgainAction);
    connect(btnNewTest, &QPushButton::clicked, this, &ScoreboardViewController::newTestAction);
}

void ScoreboardViewController::viewDidLoad() {
    list.append(ExamHolder::shared().list());
    reloadData();
    routeBack(this, backBtn, ScreenKeys::examDashboard);
}

void ScoreboardViewController::reloadData() {
    QList<QWidget*> rows;
    for (const ExamQuestionPtr& entry : list) {
        ScoreCardCell* cell = ScoreCardCell::create(entry);
        connect(cell, &ScoreCardCell::favoriteClicked, this,
                &ScoreboardViewController::favoriteClicked);
        cell->configure(entry);
        rows.append(cell);
    }
    tableView->setRows(rows);
}

QList<ScoreCardCell*> ScoreboardViewController::cells() const {
    QList<ScoreCardCell*> result;
    for (QWidget* row : tableView->rows())
        result.append(static_cast<ScoreCardCell*>(row));
    return result;
}

void ScoreboardViewController::favoriteClicked(const QuestionWrapperPtr& wrapper) {
    ExamHolder::AddToFavorites(*wrapper);
}

void ScoreboardViewController::tryAgainAction() {
    ExamHolder::shared().tryAgain();
}

void ScoreboardViewController::newTestAction() {
    ExamHolder::shared().prepareExam(ExamHolder::shared().lastSelectedExamIndex());
}
