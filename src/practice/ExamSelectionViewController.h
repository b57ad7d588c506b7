#pragma once

// The exam dashboard: one card per kind of exam that can be taken now. A tap on a card draws an
// exam of that kind; every drawn exam (also those of try again and new test further on) opens a
// new exam introduction through this screen, which stays the exam holder's listener.

#include "platform/ViewController.h"
#include "practice/ExamItemCell.h"
#include "store/ExamHolder.h"

#include <optional>

class ImageView;
class QLabel;
class RowTable;

class ExamSelectionViewController final : public ViewController, public ExamHolderDelegate {
    Q_OBJECT
public:
    explicit ExamSelectionViewController(QWidget* parent = nullptr);

    // The rows shown, and the row tapped last.
    const QList<ExamType>& sections() const { return rows; }
    const std::optional<ExamType>& selectedSection() const { return selected; }
    // The card of each row, in order.
    QList<ExamSmallItemCell*> cells() const;

    void sectionsLoaded(const QList<ExamType>& sections) override;
    void examPrepared(const QList<ExamQuestionPtr>& questions, int total) override;
    void examTypeClicked(const ExamType& type);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void reloadData();

    ImageView* backButton = nullptr;
    RowTable* tableView = nullptr;
    QLabel* headerLabel = nullptr;
    QList<ExamType> rows;
    std::optional<ExamType> selected;
};
