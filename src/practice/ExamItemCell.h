#pragma once

// The cards of the exam dashboard, one per kind of exam. The practised-questions card is the
// large one, with a yellow border and a start label; the others are small. A tap on the card
// opens the exam.

#include "store/Wrappers.h"

#include <QWidget>

#include <optional>

class GestureRecognizer;
class ImageView;
class QLabel;
class QPushButton;
class QVBoxLayout;

class ExamSmallItemCell : public QWidget {
    Q_OBJECT
public:
    explicit ExamSmallItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 120;

    QLabel* titleLabel = nullptr;
    QLabel* subTitleLabel = nullptr;
    ImageView* iconView = nullptr;
    QWidget* container = nullptr;
    std::optional<ExamType> section;

    virtual void configure(const ExamType& type);
    void clickOnContainer(GestureRecognizer* recognizer);
    void didTapMenuItem();

signals:
    // The card was tapped while showing a row.
    void examTypeClicked(const ExamType& type);

protected:
    ExamSmallItemCell(QWidget* parent, int height, bool large);
    QVBoxLayout* textColumn = nullptr; // title and sub-title
};

class ExamItemCell final : public ExamSmallItemCell {
    Q_OBJECT
public:
    explicit ExamItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 160;

    QPushButton* btn = nullptr; // decorative, always disabled

    void configure(const ExamType& type) override;
};
