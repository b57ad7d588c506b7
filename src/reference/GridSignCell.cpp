#include "reference/GridSignCell.h"

#include "frame/views/AppColors.h"
#include "frame/views/CardPress.h"
#include "frame/views/RobotoFont.h"
#include "platform/NamedImage.h"

#include <QMouseEvent>
#include <QPainter>

GridSignStyle GridSignStyle::standard() {
    GridSignStyle style;
    style.font = robotoFont(13, FontWeight::Medium);
    style.smallFont = robotoFont(11, FontWeight::Medium);
    style.colors = CardColors::standard();
    style.favorite = appColor(AppColor::AppDanger);
    return style;
}

GridSignCell::GridSignCell(QObject* parent)
    : QStyledItemDelegate(parent), style(GridSignStyle::standard()), tile(tileSize(390)),
      press(new CardPress(this)) {}

QSize GridSignCell::tileSize(int screenWidth) {
    return {screenWidth / 3 - 15, 190};
}

void GridSignCell::setScreenWidth(int width) {
    tile = tileSize(width);
}

QRect GridSignCell::tileRect(const QRect& slotRect) const {
    const int width = std::min(tile.width(), slotRect.width());
    return {slotRect.left() + (slotRect.width() - width) / 2,
            slotRect.top() + style.lineSpacing / 2, width, tile.height()};
}

QRect GridSignCell::heartRect(const QRect& slot) const {
    const QRect card = tileRect(slot);
    return {card.right() - style.padding / 2 - style.heartSize + 1, card.top() + style.padding / 2,
            style.heartSize, style.heartSize};
}

QRect GridSignCell::imageRect(const QRect& slot) const {
    const QRect card = tileRect(slot);
    const int side = std::min(card.width() - 3 * style.padding, style.maxImageSide);
    return {card.left() + (card.width() - side) / 2, card.top() + style.heartSize + 2, side, side};
}

QRect GridSignCell::labelRect(const QRect& slot) const {
    const QRect card = tileRect(slot);
    const int top = imageRect(slot).bottom() + style.padding / 2;
    return {card.left() + style.padding / 2, top, card.width() - style.padding,
            card.bottom() - top - style.padding / 2};
}

void GridSignCell::clickOnContainer(const QModelIndex& index) {
    const auto wrapper = index.data(SignListModel::WrapperRole).value<TrafficSignWrapperPtr>();
    if (wrapper)
        emit signClicked(wrapper);
}

void GridSignCell::clickOnFav(QAbstractItemModel* model, const QModelIndex& index) {
    const auto wrapper = index.data(SignListModel::WrapperRole).value<TrafficSignWrapperPtr>();
    if (!wrapper || !model)
        return;
    model->setData(index, !index.data(SignListModel::FavoriteRole).toBool(),
                   SignListModel::FavoriteRole);
    emit favoriteClicked(wrapper->sign);
}

const QPixmap& GridSignCell::picture(const QString& name, int side, qreal devicePixelRatio,
                                     bool favorite) const {
    const QString key =
        QStringLiteral("%1/%2/%3/%4").arg(name).arg(side).arg(devicePixelRatio).arg(favorite);
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        QPixmap image = NamedImage::get(name, {side, side}, devicePixelRatio);
        if (favorite)
            image = tinted(image, style.favorite);
        found = pictures.insert(key, image);
    }
    return *found;
}

void GridSignCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QRect card = tileRect(option.rect);
    const bool down = press->holds(index, int(Part::Container));
    const qreal ratio = painter->device()->devicePixelRatioF();
    paintCard(painter, card, style.cornerRadius, style.colors, down);
    painter->save();

    const QRect image = imageRect(option.rect);
    painter->drawPixmap(
        image, picture(index.data(SignListModel::ImageRole).toString(), image.width(), ratio));
    const bool favorite = index.data(SignListModel::FavoriteRole).toBool();
    painter->drawPixmap(heartRect(option.rect),
                        picture(QStringLiteral("practice_fav"), style.heartSize, ratio, favorite));

    const QRect label = labelRect(option.rect);
    const QString name = index.data(Qt::DisplayRole).toString();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const bool fits =
        QFontMetrics(style.font).boundingRect(label, flags, name).height() <= label.height();
    painter->setFont(fits ? style.font : style.smallFont);
    painter->setPen(style.colors.text);
    painter->setClipRect(label);
    painter->drawText(label, flags, name);
    painter->restore();
}

QSize GridSignCell::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex&) const {
    return slot.isValid() ? slot : QSize(tile.width(), slotHeight());
}

GridSignCell::Part GridSignCell::partAt(const QRect& slot, QPoint point) const {
    // The heart's touch area reaches a little beyond its picture.
    if (heartRect(slot).adjusted(-6, -6, 6, 6).contains(point))
        return Part::Heart;
    return tileRect(slot).contains(point) ? Part::Container : Part::None;
}

bool GridSignCell::editorEvent(QEvent* event, QAbstractItemModel* model,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const Part part = partAt(option.rect, mouse->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress) {
        press->begin(index, int(part), option);
        return false;
    }
    if (!press->endsOn(index, int(part)))
        return false;
    if (part == Part::Heart)
        clickOnFav(model, index);
    else
        clickOnContainer(index);
    return true;
}
