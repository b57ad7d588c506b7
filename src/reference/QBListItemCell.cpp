#include "reference/QBListItemCell.h"

#include "frame/views/AppColors.h"
#include "frame/views/CardPress.h"
#include "frame/views/LaidOutText.h"
#include "frame/views/RobotoFont.h"
#include "platform/NamedImage.h"
#include "reference/QuestionListModel.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <memory>
#include <optional>

QuestionCellStyle QuestionCellStyle::standard() {
    QuestionCellStyle style;
    style.questionFont = robotoFont(16, FontWeight::Medium);
    style.answerFont = robotoFont(15, FontWeight::Regular);
    style.questionText = appColor(AppColor::PracticeQuestionText);
    style.answerText = appColor(AppColor::QuestionCorrect);
    style.card = appColor(AppColor::CardBackground);
    style.border = appColor(AppColor::CardBorder);
    style.heartOn = appColor(AppColor::AppDanger);
    return style;
}

namespace {
constexpr Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr int answerBelowQuestion = 10; // the gap above an answer right under the question
constexpr int pictureGap = 8;           // above and below the picture
constexpr int besideIcon = 8; // between the question and the heart, the check and the answer

// A text laid out at `width`, wrapped to as many lines as it needs; none for an empty text.
std::unique_ptr<LaidOutText> laidOut(const QString& text, const QFont& font, int width) {
    if (text.isEmpty())
        return nullptr;
    return std::make_unique<LaidOutText>(text, font, width, topLeft, true);
}

int heightOf(const std::unique_ptr<LaidOutText>& text) {
    return text ? text->height() : 0;
}
} // namespace

struct QBListItemCell::LaidOutRow {
    QuestionRowParts parts;
    std::unique_ptr<LaidOutText> question;
    std::unique_ptr<LaidOutText> answer;
    int neededHeight = 0; // the row's height that shows every part whole
};

QBListItemCell::QBListItemCell(SmallAnswer smallAnswer, QObject* parent)
    : QStyledItemDelegate(parent), smallAnswer(smallAnswer), style(QuestionCellStyle::standard()),
      press(new CardPress(this)) {}

QBListItemCell::LaidOutRow QBListItemCell::layOut(const QRect& row,
                                                  const QModelIndex& index) const {
    LaidOutRow laid;
    QuestionRowParts& parts = laid.parts;
    parts.card = cardRect(row);
    parts.heart = heartRect(row);
    const QRect content = contentRect(row);

    const int questionWidth = content.width() - style.heartSize - besideIcon;
    const int answerLeft = style.checkSize + besideIcon;
    laid.question =
        laidOut(index.data(Qt::DisplayRole).toString(), style.questionFont, questionWidth);
    laid.answer = laidOut(index.data(QuestionListModel::AnswerRole).toString(), style.answerFont,
                          content.width() - answerLeft);
    const int questionHeight = heightOf(laid.question);
    const int answerHeight = heightOf(laid.answer);
    parts.question = QRect(content.left(), content.top(), questionWidth, questionHeight);

    const bool withPicture = !index.data(QuestionListModel::ImageRole).toString().isEmpty();
    const int between =
        withPicture ? pictureGap + style.pictureHeight + pictureGap : answerBelowQuestion;
    laid.neededHeight = style.inset.top() + style.inset.bottom() + 2 * style.padding +
                        std::max(questionHeight, style.heartSize) + between + answerHeight;

    // The answer stands under the question, or at the bottom of a card taller than its texts.
    const bool atBottom = withPicture || smallAnswer == SmallAnswer::Bottom;
    const int answerTop = atBottom ? content.bottom() + 1 - answerHeight
                                   : content.top() + questionHeight + answerBelowQuestion;
    parts.answer =
        QRect(content.left() + answerLeft, answerTop, content.width() - answerLeft, answerHeight);
    const int lineCentre = answerTop + QFontMetrics(style.answerFont).lineSpacing() / 2;
    parts.check =
        QRect(content.left(), lineCentre - style.checkSize / 2, style.checkSize, style.checkSize);
    if (withPicture) {
        const int top = content.top() + std::max(questionHeight, style.heartSize) + pictureGap;
        const int height = std::min(style.pictureHeight, answerTop - pictureGap - top);
        if (height > 0)
            parts.picture = QRect(content.left(), top, content.width(), height);
    }
    return laid;
}

QuestionRowParts QBListItemCell::rowParts(const QRect& row, const QModelIndex& index) const {
    return layOut(row, index).parts;
}

namespace {
// The row's question id; none for a row without a question.
std::optional<qint64> idOf(const QModelIndex& index) {
    bool ok = false;
    const qint64 id = index.data(QuestionListModel::IdRole).toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}
} // namespace

bool QBListItemCell::isMeasured(int width, const QModelIndex& index) const {
    const auto id = idOf(index);
    return width == measuredWidth && id && heights.contains(*id);
}

int QBListItemCell::heightAt(int width, const QModelIndex& index, bool measure) const {
    if (width != measuredWidth) {
        heights.clear();
        measuredWidth = width;
    }
    // Asked for every row at every layout of a long list: the id is the cheap key.
    const auto id = idOf(index);
    if (const auto found = id ? heights.constFind(*id) : heights.cend(); found != heights.cend())
        return *found;
    int least = id ? leastHeights.value(*id) : 0;
    if (least == 0) {
        least = heightFor(index.data(QuestionListModel::ImageRole).toString());
        if (id)
            leastHeights.insert(*id, least);
    }
    if (!measure)
        return least;
    const int height = std::max(least, layOut(QRect(0, 0, width, least), index).neededHeight);
    if (id)
        heights.insert(*id, height);
    return height;
}

QRect QBListItemCell::cardRect(const QRect& row) const {
    return row.marginsRemoved(style.inset);
}

QRect QBListItemCell::contentRect(const QRect& row) const {
    return cardRect(row).adjusted(style.padding, style.padding, -style.padding, -style.padding);
}

QRect QBListItemCell::heartRect(const QRect& row) const {
    const QRect content = contentRect(row);
    return {content.right() - style.heartSize + 1, content.top(), style.heartSize, style.heartSize};
}

QRect QBListItemCell::favIconRect(const QRect& row) const {
    const int grow = (style.heartTouch - style.heartSize) / 2;
    return heartRect(row).adjusted(-grow, -grow, grow, grow);
}

void QBListItemCell::clickOnFav(QAbstractItemModel* model, const QModelIndex& index) {
    const QVariant wrapper = index.data(QuestionListModel::WrapperRole);
    if (!model || !wrapper.isValid())
        return;
    const bool favorited = index.data(QuestionListModel::FavoritedRole).toBool();
    model->setData(index, !favorited, QuestionListModel::FavoritedRole);
    emit favoriteClicked(wrapper.value<QuestionWrapperPtr>());
}

void QBListItemCell::preparePixmaps(qreal devicePixelRatio) const {
    if (pixmapRatio == devicePixelRatio)
        return;
    pixmapRatio = devicePixelRatio;
    const QSize heartSize(style.heartSize, style.heartSize);
    heartOff = NamedImage::get(QStringLiteral("practice_fav"), heartSize, devicePixelRatio);
    heartOn = tinted(heartOff, style.heartOn);
    checkMark = tinted(NamedImage::get(QStringLiteral("ic_check"),
                                       {style.checkSize, style.checkSize}, devicePixelRatio),
                       style.answerText);
    pictures.clear();
}

const QPixmap& QBListItemCell::picture(const QString& name, QSize size) const {
    auto found = pictures.find(name);
    if (found == pictures.end() || found->deviceIndependentSize().toSize() != size)
        found = pictures.insert(name, NamedImage::get(name, size, pixmapRatio));
    return *found;
}

void QBListItemCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    preparePixmaps(painter->device()->devicePixelRatioF());
    const LaidOutRow row = layOut(option.rect, index);
    const QuestionRowParts& parts = row.parts;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(parts.card).adjusted(0.5, 0.5, -0.5, -0.5), style.cornerRadius,
                           style.cornerRadius);
    painter->fillPath(outline, style.card);
    painter->setPen(QPen(style.border, 1));
    painter->drawPath(outline);

    const bool favorited = index.data(QuestionListModel::FavoritedRole).toBool();
    painter->drawPixmap(parts.heart, favorited ? heartOn : heartOff);
    if (row.question) {
        painter->setPen(style.questionText);
        row.question->draw(painter, parts.question);
    }
    if (row.answer) {
        painter->drawPixmap(parts.check, checkMark);
        painter->setPen(style.answerText);
        row.answer->draw(painter, parts.answer);
    }
    if (!parts.picture.isEmpty()) {
        const QString image = index.data(QuestionListModel::ImageRole).toString();
        painter->drawPixmap(parts.picture, picture(image, parts.picture.size()));
    }
    painter->restore();
}

QSize QBListItemCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The list lays its rows out across its whole view.
    const auto* list = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = list ? list->viewport()->width() : option.rect.width();
    return {width, heightAt(width, index, false)};
}

bool QBListItemCell::editorEvent(QEvent* event, QAbstractItemModel* model,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onHeart = favIconRect(option.rect).contains(mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        press->begin(index, onHeart ? 1 : 0, option);
        return onHeart;
    }
    if (!press->endsOn(index, onHeart ? 1 : 0))
        return false;
    clickOnFav(model, index);
    return true;
}
