#include "practice/ExamSelectionViewController.h"

#include "frame/views/MeasuredLabel.h"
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
    tableView = new RowTable(this);
    root->addWidget(tableView, 1);
}

void ExamSelectionViewController::viewDidLoad() {
    routeBack(this, backButton, ScreenKeys::mainMenu);
    ExamHolder& holder = ExamHolder::shared();
    holder.listener.set(this);
    holder.setupExamDashboardData();
}

void ExamSelectionViewController::sectionsLoaded(const QList<ExamType>& rows) {
    sections = rows;
    reloadData();
}

void ExamSelectionViewController::reloadData() {
    QList<QWidget*> rows;
    for (const ExamType& type : sections) {
        // The card goes by the kind of exam, not by its position.
        ExamSmallItemCell* cell =
            type.index == ExamKind::Practiced ? new ExamItemCell : new ExamSmallItemCell;
        connect(cell, &ExamSmallItemCell::examTypeClicked, this,
                &ExamSelectionViewController::examTypeClicked);
        cell->configure(type);
        rows.append(cell);
    }
    tableView->setRows(rows);
}

QList<ExamSmallItemCell*> ExamSelectionViewController::cells() const {
    QList<ExamSmallItemCell*> result;
    for (QWidget* row : tableView->rows())
        result.append(static_cast<ExamSmallItemCell*>(row));
    return result;
}

void ExamSelectionViewController::examTypeClicked(const ExamType& type) {
    if (!isExamKind(type.index)) {
        debugPrintLine(ConsoleText::unknownMenu);
        return;
    }
    selectedSection = type;
    ExamHolder& holder = ExamHolder::shared();
    holder.lastSelectedExamIndex = type.index;
    holder.prepareExam(type.index);
}

void ExamSelectionViewController::examPrepared(const QList<ExamQuestionPtr>& questions, int total) {
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto* intro = new StartQuizViewController;
    intro->section = selectedSection;
    intro->features = questions;
    intro->total = total;
    navigation->push(intro, true);
}
