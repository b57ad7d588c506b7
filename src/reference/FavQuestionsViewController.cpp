#include "reference/FavQuestionsViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/FavoriteRows.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/SearchRow.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/QBListItemCell.h"
#include "reference/QuestionListModel.h"
#include "store/ConsoleTexts.h"
#include "store/ExamHolder.h"

#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FavQuestionsViewController::FavQuestionsViewController(QWidget* parent) : ViewController(parent) {}

void FavQuestionsViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, L("Favourite Questions"));
    backBtn = header.back;
    root->addWidget(header.bar);

    auto* body = new QGridLayout;
    tableView = makeListView(this, false);
    body->addWidget(tableView, 0, 0);

    // The empty state lies over the list, hidden until a fetch finds no favourite.
    auto* emptyState = new QWidget(this);
    emptyState->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* emptyColumn = new QVBoxLayout(emptyState);
    emptyColumn->setContentsMargins(32, 0, 32, 48);
    emptyColumn->setSpacing(16);
    emptyImage = new ImageView(emptyState);
    emptyImage->setFixedSize(200, 150);
    setNamedImage(emptyImage, QStringLiteral("empty_favorites"));
    emptyLabel = new QLabel(L("fav_questions_empty"), emptyState);
    setRole(emptyLabel, Role::Empty);
    emptyLabel->setWordWrap(true);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(emptyImage, 0, Qt::AlignHCenter);
    emptyColumn->addWidget(emptyLabel);
    emptyColumn->addStretch(1);
    emptyImage->hide();
    emptyLabel->hide();
    body->addWidget(emptyState, 0, 0);
    root->addLayout(body, 1);
    nameOutlets({{backBtn, u"backBtn"_s},
                 {tableView, u"tableView"_s},
                 {emptyImage, u"emptyImage"_s},
                 {emptyLabel, u"emptyLabel"_s}});
}

void FavQuestionsViewController::viewDidLoad() {
    list = new QuestionListModel(this);
    cell = new QBListItemCell(QBListItemCell::SmallAnswer::Bottom, this);
    tableView->setModel(list);
    tableView->setItemDelegate(cell);
    connect(cell, &QBListItemCell::favoriteClicked, this,
            &FavQuestionsViewController::favoriteClicked);

    viewModel.fetchFavoriteQuestions([this](const QuestionsOrError& loaded) {
        const auto* questions = std::get_if<QList<QuestionWrapperPtr>>(&loaded);
        if (!questions) {
            printLine(ConsoleText::repositoryErrorDescription);
            showUnreadableProgress(tableView);
            return;
        }
        list->setQuestions(*questions);
        // Shown once; unmarking the last favourite keeps its row, so it is not shown again here.
        if (questions->isEmpty()) {
            emptyLabel->show();
            emptyImage->show();
        }
    });

    // Both the back control and the edge swipe return one level, to the favourites menu.
    routeBackOneLevel(this, backBtn)->takeOverEdgeSwipe();
}

void FavQuestionsViewController::favoriteClicked(const QuestionWrapperPtr& question) {
    const std::optional<bool> stored = ExamHolder::AddToFavorites(*question);
    showStoredFavorite(*list, QuestionListModel::FavoritedRole,
                       QuestionListModel::isRowOf(question), stored);
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}
