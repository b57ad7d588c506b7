#include "practice/ScoreboardViewController.h"

#include "frame/views/FavoriteRows.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/SearchRow.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "practice/ScoreCardCells.h"
#include "practice/ScoreCardModel.h"
#include "practice/ScreenParts.h"
#include "store/ExamHolder.h"

#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ScoreboardViewController::ScoreboardViewController(QWidget* parent) : ViewController(parent) {}

void ScoreboardViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    ScreenHeader header = makeScreenHeader(this, L("scorecard_title"));
    backBtn = header.back;
    root->addWidget(header.bar);
    model = new ScoreCardModel(this);
    // Row heights follow the width: a narrower list lays its rows out again.
    tableView = makeListView(this, false);
    auto* cell = new ScoreCardCell(tableView);
    tableView->setItemDelegate(cell);
    tableView->setModel(model);
    root->addWidget(tableView, 1);

    const BottomBar bottom = makeBottomBar(this, {16, 8, 16, 8}, 12);
    btnTryAgain = new QPushButton(L("scorecard_try_again"), bottom.bar);
    setRole(btnTryAgain, Role::Secondary);
    btnNewTest = new QPushButton(L("scorecard_new_test"), bottom.bar);
    setRole(btnNewTest, Role::Primary);
    bottom.row->addWidget(btnTryAgain, 1);
    bottom.row->addWidget(btnNewTest, 1);
    stackButtonsWhenNarrow(bottom, {btnTryAgain, btnNewTest});
    root->addWidget(bottom.bar);

    connect(cell, &ScoreCardCell::favoriteClicked, this,
            &ScoreboardViewController::favoriteClicked);
    connect(btnTryAgain, &QPushButton::clicked, this, &ScoreboardViewController::tryAgainAction);
    connect(btnNewTest, &QPushButton::clicked, this, &ScoreboardViewController::newTestAction);
    nameOutlets({{backBtn, u"backBtn"_s},
                 {tableView, u"tableView"_s},
                 {btnTryAgain, u"btnTryAgain"_s},
                 {btnNewTest, u"btnNewTest"_s}});
}

void ScoreboardViewController::viewDidLoad() {
    exam.append(ExamHolder::shared().list());
    model->setExam(exam);
    routeBack(this, backBtn, ScreenKeys::examDashboard);
}

void ScoreboardViewController::favoriteClicked(const QuestionWrapperPtr& wrapper) {
    const std::optional<bool> stored = ExamHolder::AddToFavorites(*wrapper);
    showStoredFavorite(
        *model, ScoreCardModel::FavoritedRole,
        [&](const QModelIndex& row) {
            return row.data(ScoreCardModel::WrapperRole).value<QuestionWrapperPtr>() == wrapper;
        },
        stored);
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}

void ScoreboardViewController::tryAgainAction() {
    ExamHolder::shared().tryAgain();
}

void ScoreboardViewController::newTestAction() {
    ExamHolder::shared().prepareExam(ExamHolder::shared().lastSelectedExamIndex());
}
