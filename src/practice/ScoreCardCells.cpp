#include "practice/ScoreCardCells.h"

#include "frame/views/AppColors.h"
#include "frame/views/Style.h"
#include "frame/views/VerticalAlignedLabel.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/TapGestureRecognizer.h"
#include "practice/ScreenParts.h"
#include "store/StateLimits.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int verdictSize = 24;
constexpr int favSize = 32;
constexpr int pictureSize = 96;
} // namespace

ScoreCardCell* ScoreCardCell::create(const ExamQuestionPtr& entry, QWidget* parent) {
    if (entry->question->q.image.isEmpty())
        return new ScoreCardTextCell(parent);
    return new ScoreCardImageCell(parent);
}

ScoreCardCell::ScoreCardCell(QWidget* parent, int height) : QWidget(parent) {
    // Rows keep their standard height, and grow when a long question or answer needs more, so
    // that no text is cut (Spanish texts run longer).
    setMinimumHeight(height);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 12, 8); // the card stands inset in its row
    card = new QFrame(this);
    setRole(card, Role::Card);
    outer->addWidget(card);
    cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 12, 12, 12);
    cardColumn->setSpacing(8);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    correctImage = new ImageView(card);
    correctImage->setFixedSize(verdictSize, verdictSize);
    questionLabel = new VerticalAlignedLabel(card);
    setRole(questionLabel, Role::Headline);
    questionLabel->setWordWrap(true);
    favIcon = new ImageView(card);
    favIcon->setFixedSize(favSize, favSize);
    favIcon->setCursor(Qt::PointingHandCursor);
    top->addWidget(correctImage, 0, Qt::AlignTop);
    top->addWidget(questionLabel, 1);
    top->addWidget(favIcon, 0, Qt::AlignTop);
    cardColumn->addLayout(top, 1);

    auto* tap = new TapGestureRecognizer(favIcon);
    tap->addTarget(this, [this](GestureRecognizer* g) { clickOnFav(g); });
    favIcon->setUserInteractionEnabled(true);
}

QLayout* ScoreCardCell::rightAnswerBlock(QLabel* label) {
    auto* block = new QVBoxLayout;
    block->setSpacing(2);
    block->addWidget(new QLabel(L("scorecard_correct_answer"), card));
    setRole(block->itemAt(0)->widget(), Role::Caption);
    block->addWidget(label);
    return block;
}

void ScoreCardCell::fill(const ExamQuestionPtr& entry, bool withLimit) {
    item = entry;
    const PracticeQuestion& q = entry->question->q;
    questionLabel->setText(QStringLiteral("Q: ") + q.question);
    setNamedImage(correctImage, QStringLiteral("ic_incorrect_result"));
    const std::optional<QString>& answer = entry->answeredOption;
    userAnswer->setText(L("Your Answer: ") + answer.value_or(QString()));
    if (!answer)
        setNamedImage(correctImage, QStringLiteral("ic_unanswered_result"));
    updateFavoriteIcon();

    const std::optional<QString> right = q.rightOptionText();
    if (!right)
        return; // no right answer to show and no verdict colour
    if (withLimit) {
        rightAnswer->setText(displayedOptionText(q, *right, LimitPlace::CorrectAnswerRow));
        if (answer)
            userAnswer->setText(L("Your Answer: ") +
                                displayedOptionText(q, *answer, LimitPlace::UserAnswerRow));
    } else {
        rightAnswer->setText(*right);
    }
    if (!answer)
        showUnanswered();
    else if (*answer == *right)
        showCorrect();
    else
        showIncorrect();
}

void ScoreCardCell::showVerdict(const QString& image, Look verdict) {
    setNamedImage(correctImage, image);
    setLook(userAnswer, verdict);
}

void ScoreCardCell::showUnanswered() {
    showVerdict(QStringLiteral("ic_unanswered_result"), Look::VerdictUnanswered);
}

void ScoreCardCell::showIncorrect() {
    showVerdict(QStringLiteral("ic_incorrect_result"), Look::VerdictIncorrect);
}

void ScoreCardCell::showCorrect() {
    showVerdict(QStringLiteral("ic_correct_result"), Look::VerdictCorrect);
}

void ScoreCardCell::updateFavoriteIcon() {
    const bool favorited = item && item->question->state.favorited;
    const QPixmap heart =
        NamedImage::get(QStringLiteral("practice_fav"), {favSize, favSize}, devicePixelRatioF());
    const QPixmap shown = favorited ? tinted(heart, appColor(AppColor::AppDanger)) : heart;
    favIcon->setImage(shown.toImage());
    favIcon->setProperty("favorited", favorited);
}

void ScoreCardCell::clickOnFav(GestureRecognizer* /*recognizer*/) {
    if (!item)
        return;
    item->question->state.favorited = !item->question->state.favorited;
    updateFavoriteIcon();
    emit favoriteClicked(item->question);
}

ScoreCardTextCell::ScoreCardTextCell(QWidget* parent) : ScoreCardCell(parent, textRowHeight) {
    answerLabel = new VerticalAlignedLabel(card);
    setRole(answerLabel, Role::Body);
    answerLabel->setWordWrap(true);
    correctAnswerLabel = wrappingLabel(Role::Body, card);
    cardColumn->addWidget(answerLabel);
    cardColumn->addLayout(rightAnswerBlock(correctAnswerLabel));
    userAnswer = answerLabel;
    rightAnswer = correctAnswerLabel;
}

void ScoreCardTextCell::configure(const ExamQuestionPtr& entry) {
    questionLabel->setContentMode(VerticalAlignedLabel::ContentMode::top);
    answerLabel->setContentMode(VerticalAlignedLabel::ContentMode::bottom);
    fill(entry, true);
}

ScoreCardImageCell::ScoreCardImageCell(QWidget* parent) : ScoreCardCell(parent, imageRowHeight) {
    auto* lower = new QHBoxLayout;
    lower->setSpacing(12);
    questionImage = new ImageView(card);
    questionImage->setFixedSize(pictureSize, pictureSize);
    auto* answers = new QVBoxLayout;
    answerLabel = wrappingLabel(Role::Body, card);
    correctAnswerLabel = wrappingLabel(Role::Body, card);
    answers->addWidget(answerLabel);
    answers->addLayout(rightAnswerBlock(correctAnswerLabel));
    lower->addWidget(questionImage);
    lower->addLayout(answers, 1);
    cardColumn->addLayout(lower);
    userAnswer = answerLabel;
    rightAnswer = correctAnswerLabel;
    questionLabel->setContentMode(VerticalAlignedLabel::ContentMode::top);
}

void ScoreCardImageCell::configure(const ExamQuestionPtr& entry) {
    setNamedImage(questionImage, entry->question->q.image);
    fill(entry, false);
}
