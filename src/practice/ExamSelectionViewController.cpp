#include "practice/ExamSelectionViewController.h"

#include "frame/views/MeasuredLabel.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/RowTable.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "practice/ScreenParts.h"
#include "practice/StartQuizViewController.h"
#include "store/ConsoleTexts.h"

#include <QDebug>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ExamSelectionViewController::ExamSelectionViewController(QWidget* parent)
    : ViewController(parent) {}

void ExamSelectionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    ScreenHeader header = makeScreenHeader(this, L("exam_selection_title"));
    backButton = header.back;
    headerLabel = header.title;
    root->addWidget(header.bar);
    auto* hint = new MeasuredLabel(L("exam_selection_hint"), this);
    setRole(hint, Role::Subtitle);
    hint->setWordWrap(true);
    hint->setContentsMargins(16, 0, 16, 4);
    root->addWidget(hint);
    tableView = new RowTable({4, 4, 4, 12}, this);
    root->addWidget(tableView, 1);
    nameOutlets({{backButton, u"backButton"_s},
                 {tableView, u"tableView"_s},
                 {headerLabel, u"headerLabel"_s}});
}

void ExamSelectionViewController::viewDidLoad() {
    routeBack(this, backButton, ScreenKeys::mainMenu);
    ExamHolder& holder = ExamHolder::shared();
    holder.setListener(this);
    // Without the learner's progress no row can be offered: the notice stands in their place.
    if (!holder.setupExamDashboardData())
        showUnreadableProgress(tableView);
}

void ExamSelectionViewController::sectionsLoaded(const QList<ExamType>& sections) {
    rows = sections;
    reloadData();
}

void ExamSelectionViewController::reloadData() {
    QList<QWidget*> cards;
    for (const ExamType& type : rows) {
        // The card goes by the kind of exam, not by its position.
        ExamSmallItemCell* cell =
            type.index == ExamKind::Practiced ? new ExamItemCell : new ExamSmallItemCell;
        connect(cell, &ExamSmallItemCell::examTypeClicked, this,
                &ExamSelectionViewController::examTypeClicked);
        cell->configure(type);
        cards.append(cell);
    }
    tableView->setRows(cards);
}

QList<ExamSmallItemCell*> ExamSelectionViewController::cells() const {
    return tableView->rowsAs<ExamSmallItemCell>();
}

void ExamSelectionViewController::examTypeClicked(const ExamType& type) {
    if (!isExamKind(type.index)) {
        debugPrintLine(ConsoleText::unknownMenu);
        return;
    }
    selected = type;
    ExamHolder& holder = ExamHolder::shared();
    holder.setLastSelectedExamIndex(type.index);
    holder.prepareExam(type.index);
}

void ExamSelectionViewController::examPrepared(const QList<ExamQuestionPtr>& questions, int total) {
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    navigation->push(new StartQuizViewController({selected, questions, total}), true);
}
