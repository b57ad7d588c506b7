#pragma once

// The cards of the exam dashboard, one per kind of exam. The practised-questions card is the
// large one, with a yellow border and a start button; the others are small. A tap on the card
// opens the exam.

#include "store/Wrappers.h"

#include <QWidget>

#include <optional>

class GestureRecognizer;
class ImageView;
class QLabel;
class QVBoxLayout;

class ExamSmallItemCell : public QWidget {
    Q_OBJECT
public:
    explicit ExamSmallItemCell(QWidget* parent = nullptr);

    // The least height of a card; it grows where its texts need more lines.
    static constexpr int rowHeight = 120;

    // The row shown; none until configured.
    const std::optional<ExamType>& section() const { return shown; }

    void configure(const ExamType& type);
    void clickOnContainer(GestureRecognizer* recognizer);
    void didTapMenuItem();

signals:
    // The card was tapped while showing a row.
    void examTypeClicked(const ExamType& type);

protected:
    ExamSmallItemCell(QWidget* parent, int height, bool large);
    QWidget* cardContainer() const { return container; }
    QVBoxLayout* textColumn() const { return texts; }

private:
    QLabel* titleLabel = nullptr;
    QLabel* subTitleLabel = nullptr;
    ImageView* iconView = nullptr;
    QWidget* container = nullptr;
    QVBoxLayout* texts = nullptr; // title and sub-title
    std::optional<ExamType> shown;
};

// The large card: yellow border and a start button that opens the exam as the card does.
class ExamItemCell final : public ExamSmallItemCell {
    Q_OBJECT
public:
    explicit ExamItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 160;
};
