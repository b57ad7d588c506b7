#include "shell/StateSelectionCell.h"

#include "frame/views/RobotoFont.h"
#include "platform/NamedColor.h"
#include "platform/NamedImage.h"
#include "shell/StateListModel.h"
#include "store/StateNames.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int sideMargin = 16;
constexpr int gap = 4;
constexpr int padding = 16;
constexpr int chevronSize = 20;
constexpr qreal cornerRadius = 14;
} // namespace

StateSelectionCell::StateSelectionCell(QObject* parent) : QStyledItemDelegate(parent) {}

QString StateSelectionCell::labelText(const State& state) {
    return displayStateName(state.title);
}

QRect StateSelectionCell::containerRect(const QRect& row) {
    return row.adjusted(sideMargin, gap, -sideMargin, -gap);
}

void StateSelectionCell::clickOnContainer(const std::optional<State>& state) const {
    if (state && delegateObject && cellDelegate)
        cellDelegate->stateClicked(*state);
}

void StateSelectionCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QRect card = containerRect(option.rect);
    const bool down = pressed.isValid() && pressed == index;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter->fillPath(outline, NamedColor::get(down ? QStringLiteral("MainMenuCellBg")
                                                    : QStringLiteral("CardBackground")));
    painter->setPen(QPen(NamedColor::get(QStringLiteral("CardBorder")), 1));
    painter->drawPath(outline);

    const QRect chevron(card.right() - padding - chevronSize,
                        card.center().y() - chevronSize / 2 + 1, chevronSize, chevronSize);
    painter->drawPixmap(chevron, NamedImage::get(QStringLiteral("ic_chevron_right"), chevron.size(),
                                                 painter->device()->devicePixelRatioF()));

    painter->setFont(robotoFont(16, FontWeight::medium));
    painter->setPen(NamedColor::get(QStringLiteral("TextPrimary")));
    const QRect text = card.adjusted(padding, 0, -(2 * padding + chevronSize), 0);
    const auto* model = qobject_cast<const StateListModel*>(index.model());
    const State* state = model ? model->state(index) : nullptr;
    const QString label = state ? labelText(*state) : index.data().toString();
    painter->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                      painter->fontMetrics().elidedText(label, Qt::ElideRight, text.width()));
    painter->restore();
}

QSize StateSelectionCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight};
}

bool StateSelectionCell::editorEvent(QEvent* event, QAbstractItemModel* model,
                                     const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onCard = containerRect(option.rect).contains(mouse->position().toPoint());
    // The pressed card is painted lighter: repaint as the press begins and ends.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
        view->viewport()->update(option.rect);
    if (event->type() == QEvent::MouseButtonPress) {
        pressed = onCard ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return false;
    }
    const bool tapped = onCard && pressed.isValid() && pressed == index;
    pressed = QPersistentModelIndex();
    if (!tapped)
        return false;
    const auto* states = qobject_cast<const StateListModel*>(model);
    const State* state = states ? states->state(index) : nullptr;
    clickOnContainer(state ? std::optional<State>(*state) : std::nullopt);
    return true;
}
