#include "practice/ScoreCardCells.h"

#include "frame/views/AppColors.h"
#include "frame/views/LaidOutText.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "practice/ScoreCardModel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {
QFont styledFont(int pixelSize, QFont::Weight weight) {
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Roboto")});
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}
} // namespace

ScoreCardStyle ScoreCardStyle::standard() {
    ScoreCardStyle style;
    // The faces of the text roles the stylesheet gives the labels of other screens.
    style.questionFont = styledFont(18, QFont::Medium);
    style.bodyFont = styledFont(16, QFont::Normal);
    style.captionFont = styledFont(13, QFont::Normal);
    style.text = appColor(AppColor::TextPrimary);
    style.caption = appColor(AppColor::TextSecondary);
    style.correct = appColor(AppColor::QuestionCorrect);
    style.incorrect = appColor(AppColor::QuestionIncorrect);
    style.unanswered = appColor(AppColor::PracticeBottomNavBg);
    style.heartOn = appColor(AppColor::AppDanger);
    return style;
}

// The parts of one row, relative to the top left of its card area.
struct ScoreCardCell::RowLayout {
    struct Text {
        std::shared_ptr<const LaidOutText> text;
        QRect box;
    };
    int height = 0;
    Text question, answer, caption, right;
    QRect verdict, heart, picture;
};

ScoreCardCell::ScoreCardCell(QAbstractItemView* list)
    : QStyledItemDelegate(list), style(ScoreCardStyle::standard()) {}

ScoreCardCell::~ScoreCardCell() = default;

QRect ScoreCardCell::rowArea(const QModelIndex& index, const QRect& rect) const {
    const QMargins& insets = style.listInsets;
    const bool first = index.row() == 0;
    const bool last = index.row() == index.model()->rowCount() - 1;
    return rect.adjusted(insets.left(), first ? insets.top() : 0, -insets.right(),
                         last ? -insets.bottom() : 0);
}

const ScoreCardCell::RowLayout& ScoreCardCell::layoutOf(const QModelIndex& index, int width) const {
    if (width != layoutWidth) {
        layouts.clear();
        layoutWidth = width;
    }
    const QString question = index.data(Qt::DisplayRole).toString();
    const QString answer = index.data(ScoreCardModel::AnswerRole).toString();
    const QString right = index.data(ScoreCardModel::RightAnswerRole).toString();
    const bool withPicture = !index.data(ScoreCardModel::ImageRole).toString().isEmpty();
    const QString key = question + QChar(0) + answer + QChar(0) + right +
                        (withPicture ? QStringLiteral("\1") : QString());
    std::shared_ptr<RowLayout>& row = layouts[key];
    if (row)
        return *row;
    row = std::make_shared<RowLayout>();

    // The content column inside the card; the verdict icon, the question and the heart on top.
    const QRect card =
        QRect(0, 0, width, style.inset.top() + style.inset.bottom()).marginsRemoved(style.inset);
    const int left = card.left() + style.padding.left();
    const int top = card.top() + style.padding.top();
    const int contentWidth = card.width() - style.padding.left() - style.padding.right();
    const int questionWidth =
        contentWidth - style.verdictSize - style.heartSize - 2 * style.iconGap;
    const int answersWidth =
        withPicture ? contentWidth - style.pictureSize - style.pictureGap : contentWidth;
    const int answersLeft = withPicture ? left + style.pictureSize + style.pictureGap : left;

    auto laidOut = [](const QString& text, const QFont& font, int textWidth, Qt::Alignment vertical,
                      bool wrap = true) {
        return std::make_shared<const LaidOutText>(text, font, textWidth, vertical, wrap);
    };
    row->question.text = laidOut(question, style.questionFont, questionWidth, Qt::AlignTop);
    // The answer of a text row sits on the bottom of its box, as the box may grow.
    row->answer.text = laidOut(answer, style.bodyFont, answersWidth,
                               withPicture ? Qt::AlignVCenter : Qt::AlignBottom);
    // One line, the same in every row.
    if (!caption)
        caption =
            laidOut(L("scorecard_correct_answer"), style.captionFont, 0, Qt::AlignVCenter, false);
    row->caption.text = caption;
    row->right.text = laidOut(right, style.bodyFont, answersWidth, Qt::AlignVCenter);

    const int answerHeight = row->answer.text->height();
    const int captionHeight = row->caption.text->height();
    const int rightHeight = row->right.text->height();
    const int topHeight = std::max(row->question.text->height(), style.heartSize);
    const int frame =
        style.inset.top() + style.inset.bottom() + style.padding.top() + style.padding.bottom();
    const int minimum = (withPicture ? imageRowHeight : textRowHeight) - frame;
    // What lies under the question; the question takes the height the row has to spare.
    int lower = 0;
    if (withPicture) {
        const int answers =
            answerHeight + style.pictureGap + captionHeight + style.captionGap + rightHeight;
        lower = std::max(style.pictureSize, answers);
    } else {
        lower = answerHeight + style.spacing + captionHeight + style.captionGap + rightHeight;
    }
    const int content = std::max(minimum, topHeight + style.spacing + lower);
    row->height = content + frame;
    const int questionHeight = content - style.spacing - lower;

    row->verdict = QRect(left, top, style.verdictSize, style.verdictSize);
    row->heart =
        QRect(left + contentWidth - style.heartSize, top, style.heartSize, style.heartSize);
    row->question.box =
        QRect(left + style.verdictSize + style.iconGap, top, questionWidth, questionHeight);
    const int lowerTop = top + questionHeight + style.spacing;
    int y = lowerTop;
    if (withPicture) {
        row->picture = QRect(left, lowerTop + (lower - style.pictureSize) / 2, style.pictureSize,
                             style.pictureSize);
        // The answer's box takes what the picture leaves beside the answers.
        const int answerBox =
            lower - style.pictureGap - captionHeight - style.captionGap - rightHeight;
        row->answer.box = QRect(answersLeft, y, answersWidth, answerBox);
        y += answerBox + style.pictureGap;
    } else {
        row->answer.box = QRect(answersLeft, y, answersWidth, answerHeight);
        y += answerHeight + style.spacing;
    }
    row->caption.box = QRect(answersLeft, y, answersWidth, captionHeight);
    y += captionHeight + style.captionGap;
    row->right.box = QRect(answersLeft, y, answersWidth, rightHeight);
    return *row;
}

QRect ScoreCardCell::favIconRect(const QModelIndex& index, const QRect& rect) const {
    const QRect area = rowArea(index, rect);
    return layoutOf(index, area.width()).heart.translated(area.topLeft());
}

void ScoreCardCell::preparePixmaps(qreal devicePixelRatio) const {
    if (pixmapRatio == devicePixelRatio)
        return;
    pixmapRatio = devicePixelRatio;
    heartOff = NamedImage::get(QStringLiteral("practice_fav"), {style.heartSize, style.heartSize},
                               devicePixelRatio);
    heartOn = tinted(heartOff, style.heartOn);
    // The card as the stylesheet draws a card widget, drawn once and stretched to each row.
    QFrame frame;
    setRole(&frame, Role::Card);
    frame.ensurePolished();
    frame.resize(cardPixmapSize, cardPixmapSize);
    card = QPixmap(QSize(cardPixmapSize, cardPixmapSize) * devicePixelRatio);
    card.setDevicePixelRatio(devicePixelRatio);
    card.fill(appColor(AppColor::AppBackground)); // the rows lie on the screen's background
    frame.render(&card, {}, {}, QWidget::DrawChildren);
    cardBackground = card.toImage().pixelColor(QPoint(card.width(), card.height()) / 2);
    icons.clear();
    pictures.clear();
}

const QPixmap& ScoreCardCell::icon(const QString& name) const {
    auto found = icons.find(name);
    if (found == icons.end())
        found = icons.insert(
            name, NamedImage::get(name, {style.verdictSize, style.verdictSize}, pixmapRatio));
    return *found;
}

const QPixmap& ScoreCardCell::picture(const QString& name) const {
    auto found = pictures.find(name);
    if (found != pictures.end())
        return *found;
    // Drawn by an image view onto the card's colour once, as the picture of a card widget is.
    ImageView view;
    view.resize(style.pictureSize, style.pictureSize);
    setNamedImage(&view, name);
    QPixmap drawn(view.size() * pixmapRatio);
    drawn.setDevicePixelRatio(pixmapRatio);
    drawn.fill(cardBackground);
    view.render(&drawn, {}, {}, QWidget::DrawChildren);
    return *pictures.insert(name, drawn);
}

void ScoreCardCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    preparePixmaps(painter->device()->devicePixelRatioF());
    const QRect area = rowArea(index, option.rect);
    const RowLayout& row = layoutOf(index, area.width());
    painter->save();
    painter->translate(area.topLeft());
    // Corners as drawn, edges and middle repeated: their pixels are the same all along.
    const int corner = cardCorner;
    const QMargins corners(corner, corner, corner, corner);
    qDrawBorderPixmap(painter, QRect(0, 0, area.width(), row.height).marginsRemoved(style.inset),
                      corners, card, QRect(QPoint(), QSize(cardPixmapSize, cardPixmapSize)),
                      corners, QTileRules(Qt::RepeatTile));

    painter->drawPixmap(row.verdict.topLeft(),
                        icon(index.data(ScoreCardModel::VerdictImageRole).toString()));
    const bool favorited = index.data(ScoreCardModel::FavoritedRole).toBool();
    painter->drawPixmap(row.heart.topLeft(), favorited ? heartOn : heartOff);
    const QString picture = index.data(ScoreCardModel::ImageRole).toString();
    if (!picture.isEmpty())
        painter->drawPixmap(row.picture.topLeft(), this->picture(picture));

    painter->setPen(style.text);
    row.question.text->draw(painter, row.question.box);
    switch (ScoreVerdict(index.data(ScoreCardModel::VerdictRole).toInt())) {
    case ScoreVerdict::Correct:
        painter->setPen(style.correct);
        break;
    case ScoreVerdict::Incorrect:
        painter->setPen(style.incorrect);
        break;
    case ScoreVerdict::Unanswered:
        painter->setPen(style.unanswered);
        break;
    case ScoreVerdict::Unjudged:
        break;
    }
    row.answer.text->draw(painter, row.answer.box);
    painter->setPen(style.caption);
    row.caption.text->draw(painter, row.caption.box);
    painter->setPen(style.text);
    row.right.text->draw(painter, row.right.box);
    painter->restore();
}

QSize ScoreCardCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Heights follow the list's width: the rows are as wide as its viewport.
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = list ? list->viewport()->width() : option.rect.width();
    const QMargins& insets = style.listInsets;
    int height = layoutOf(index, width - insets.left() - insets.right()).height;
    if (index.row() == 0)
        height += insets.top();
    if (index.row() == index.model()->rowCount() - 1)
        height += insets.bottom();
    return {width, height};
}

void ScoreCardCell::clickOnFav(QAbstractItemModel* model, const QModelIndex& index) {
    const QVariant wrapper = index.data(ScoreCardModel::WrapperRole);
    if (!model || !wrapper.isValid())
        return;
    const bool favorited = index.data(ScoreCardModel::FavoritedRole).toBool();
    model->setData(index, !favorited, ScoreCardModel::FavoritedRole);
    emit favoriteClicked(wrapper.value<QuestionWrapperPtr>());
}

bool ScoreCardCell::editorEvent(QEvent* event, QAbstractItemModel* model,
                                const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    if (!press && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onHeart = favIconRect(index, option.rect).contains(mouse->position().toPoint());
    if (press) {
        pressed = onHeart ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return onHeart;
    }
    // A tap flips the mark once: on the release over the heart that was pressed.
    const bool tapped = onHeart && pressed.isValid() && pressed == index;
    pressed = QPersistentModelIndex();
    if (!tapped)
        return false;
    clickOnFav(model, index);
    return true;
}
