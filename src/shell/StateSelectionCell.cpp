#include "shell/StateSelectionCell.h"

#include "frame/views/CardPress.h"
#include "frame/views/RobotoFont.h"
#include "platform/NamedImage.h"
#include "shell/StateListModel.h"

#include <QMouseEvent>
#include <QPainter>

StateCellStyle StateCellStyle::standard() {
    StateCellStyle style;
    style.font = robotoFont(16, FontWeight::Medium);
    style.colors = CardColors::standard();
    return style;
}

StateSelectionCell::StateSelectionCell(QObject* parent)
    : QStyledItemDelegate(parent), style(StateCellStyle::standard()), press(new CardPress(this)) {}

QRect StateSelectionCell::containerRect(const QRect& row) const {
    return row.adjusted(style.sideMargin, style.gap, -style.sideMargin, -style.gap);
}

void StateSelectionCell::clickOnContainer(const QModelIndex& index) {
    const QVariant state = index.data(StateListModel::StateRole);
    if (state.isValid())
        emit stateClicked(state.value<State>());
}

const QPixmap& StateSelectionCell::chevron(qreal devicePixelRatio) const {
    if (style.chevron.isNull() || style.chevron.devicePixelRatio() != devicePixelRatio)
        style.chevron = NamedImage::get(QStringLiteral("ic_chevron_right"),
                                        {style.chevronSize, style.chevronSize}, devicePixelRatio);
    return style.chevron;
}

void StateSelectionCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QRect card = containerRect(option.rect);
    const bool down = press->holds(index, onContainer);
    paintCard(painter, card, style.cornerRadius, style.colors, down);
    painter->save();

    const QRect chevronRect(card.right() - style.padding - style.chevronSize,
                            card.center().y() - style.chevronSize / 2 + 1, style.chevronSize,
                            style.chevronSize);
    painter->drawPixmap(chevronRect, chevron(painter->device()->devicePixelRatioF()));

    painter->setFont(style.font);
    painter->setPen(style.colors.text);
    const QRect text = card.adjusted(style.padding, 0, -(2 * style.padding + style.chevronSize), 0);
    const QString label = index.data(Qt::DisplayRole).toString();
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      painter->fontMetrics().elidedText(label, Qt::ElideRight, text.width()));
    painter->restore();
}

QSize StateSelectionCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight};
}

bool StateSelectionCell::editorEvent(QEvent* event, QAbstractItemModel* /*model*/,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int part =
        containerRect(option.rect).contains(mouse->position().toPoint()) ? onContainer : 0;
    if (event->type() == QEvent::MouseButtonPress) {
        press->begin(index, part, option);
        return false;
    }
    if (!press->endsOn(index, part))
        return false;
    clickOnContainer(index);
    return true;
}
