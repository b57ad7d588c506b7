#pragma once

// The rows of the scorecard: the question, the learner's answer with a verdict (right, wrong,
// unanswered), the right answer, and a favourite mark. A text row is 200 high; a row whose
// question has a picture shows it and is 240 high.

#include "frame/views/Style.h"
#include "store/Wrappers.h"

#include <QWidget>

class GestureRecognizer;
class ImageView;
class QLabel;
class QLayout;
class QVBoxLayout;
class VerticalAlignedLabel;

// What the two rows share; `answerLine` is the label that holds the learner's answer.
class ScoreCardCell : public QWidget {
    Q_OBJECT
public:
    static constexpr int textRowHeight = 200;
    static constexpr int imageRowHeight = 240;

    ImageView* correctImage = nullptr;
    VerticalAlignedLabel* questionLabel = nullptr;
    ImageView* favIcon = nullptr;
    ExamQuestionPtr item;

    // The row for `entry`: an image row when its question has a picture, else a text row.
    static ScoreCardCell* create(const ExamQuestionPtr& entry, QWidget* parent = nullptr);

    virtual void configure(const ExamQuestionPtr& entry) = 0;
    void showUnanswered();
    void showIncorrect();
    void showCorrect();
    void updateFavoriteIcon();
    void clickOnFav(GestureRecognizer* recognizer);

    QLabel* answerLine() const { return userAnswer; }
    QLabel* rightAnswerLine() const { return rightAnswer; }

signals:
    // The learner has just flipped the favourite mark of the row's question.
    void favoriteClicked(const QuestionWrapperPtr& wrapper);

protected:
    ScoreCardCell(QWidget* parent, int height);
    // Fills the row; `withLimit` puts the state's limit in place of option a where it applies.
    void fill(const ExamQuestionPtr& entry, bool withLimit);
    // The right answer under its caption, in a row of the card.
    QLayout* rightAnswerBlock(QLabel* label);

    QWidget* card = nullptr;
    QVBoxLayout* cardColumn = nullptr;
    QLabel* userAnswer = nullptr;  // set by the row class
    QLabel* rightAnswer = nullptr; // set by the row class

private:
    void showVerdict(const QString& image, Look verdict);
};

class ScoreCardTextCell final : public ScoreCardCell {
    Q_OBJECT
public:
    explicit ScoreCardTextCell(QWidget* parent = nullptr);

    VerticalAlignedLabel* answerLabel = nullptr; // the learner's answer
    QLabel* correctAnswerLabel = nullptr;        // the right answer

    void configure(const ExamQuestionPtr& entry) override;
};

class ScoreCardImageCell final : public ScoreCardCell {
    Q_OBJECT
public:
    explicit ScoreCardImageCell(QWidget* parent = nullptr);

    QLabel* correctAnswerLabel = nullptr; // the right answer
    QLabel* answerLabel = nullptr;        // the learner's answer
    ImageView* questionImage = nullptr;

    void configure(const ExamQuestionPtr& entry) override;
};
