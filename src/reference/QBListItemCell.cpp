#include "reference/QBListItemCell.h"

#include "frame/views/AppColors.h"
#include "frame/views/CardPress.h"
#include "frame/views/RobotoFont.h"
#include "platform/NamedImage.h"
#include "reference/QuestionListModel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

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
// `text` broken into at most `maxLines` lines of `width`, the last one elided when text is left.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == maxLines) {
            const QString rest = text.mid(line.textStart());
            lines.append(QFontMetrics(font).elidedText(rest, Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

// Draws the lines from the top of `box`; returns the height they take.
int drawLines(QPainter* painter, const QRect& box, const QStringList& lines, const QFont& font) {
    const QFontMetrics metrics(font);
    painter->setFont(font);
    int y = box.top();
    for (const QString& line : lines) {
        painter->drawText(QPoint(box.left(), y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
    return y - box.top();
}
} // namespace

QBListItemCell::QBListItemCell(SmallAnswer smallAnswer, QObject* parent)
    : QStyledItemDelegate(parent), smallAnswer(smallAnswer), style(QuestionCellStyle::standard()),
      press(new CardPress(this)) {}

QRect QBListItemCell::cardRect(const QRect& row) const {
    return row.adjusted(style.sideMargin, style.gap, -style.sideMargin, -style.gap);
}

QRect QBListItemCell::favIconRect(const QRect& row) const {
    const QRect content =
        cardRect(row).adjusted(style.padding, style.padding, -style.padding, -style.padding);
    const QRect heart(content.right() - style.heartSize + 1, content.top(), style.heartSize,
                      style.heartSize);
    const int grow = (style.heartTouch - style.heartSize) / 2;
    return heart.adjusted(-grow, -grow, grow, grow);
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
    const QRect card = cardRect(option.rect);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), style.cornerRadius,
                           style.cornerRadius);
    painter->fillPath(outline, style.card);
    painter->setPen(QPen(style.border, 1));
    painter->drawPath(outline);

    const QRect content =
        card.adjusted(style.padding, style.padding, -style.padding, -style.padding);
    const bool favorited = index.data(QuestionListModel::FavoritedRole).toBool();
    const QRect heartRect(content.right() - style.heartSize + 1, content.top(), style.heartSize,
                          style.heartSize);
    painter->drawPixmap(heartRect, favorited ? heartOn : heartOff);

    const QString image = index.data(QuestionListModel::ImageRole).toString();
    const bool withPicture = !image.isEmpty();
    const QRect questionBox = content.adjusted(0, 0, -(style.heartSize + 8), 0);
    painter->setPen(style.questionText);
    const int questionHeight =
        drawLines(painter, questionBox,
                  wrappedLines(index.data(Qt::DisplayRole).toString(), style.questionFont,
                               questionBox.width(), withPicture ? 2 : 3),
                  style.questionFont);

    // The answer: a check mark and the right option's text, under the question or at the bottom.
    const int textLeft = style.checkSize + 8;
    const QStringList answer = wrappedLines(index.data(QuestionListModel::AnswerRole).toString(),
                                            style.answerFont, content.width() - textLeft, 2);
    const int answerHeight = int(answer.size()) * QFontMetrics(style.answerFont).lineSpacing();
    const bool atBottom = withPicture || smallAnswer == SmallAnswer::Bottom;
    const int answerTop =
        atBottom ? content.bottom() + 1 - answerHeight : content.top() + questionHeight + 10;
    if (!answer.isEmpty()) {
        const int lineCentre = answerTop + QFontMetrics(style.answerFont).lineSpacing() / 2;
        painter->drawPixmap(QRect(content.left(), lineCentre - style.checkSize / 2, style.checkSize,
                                  style.checkSize),
                            checkMark);
        painter->setPen(style.answerText);
        drawLines(
            painter,
            QRect(content.left() + textLeft, answerTop, content.width() - textLeft, answerHeight),
            answer, style.answerFont);
    }

    if (withPicture) {
        const int top = content.top() + questionHeight + 8;
        const int height = std::min(style.pictureHeight, answerTop - 8 - top);
        if (height > 0) {
            const QSize box(content.width(), height);
            painter->drawPixmap(QRect(QPoint(content.left(), top), box), picture(image, box));
        }
    }
    painter->restore();
}

QSize QBListItemCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {option.rect.width(), heightFor(index.data(QuestionListModel::ImageRole).toString())};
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
