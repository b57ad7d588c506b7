#include "frame/views/CardPress.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

CardPress::CardPress(QObject* parent) : QObject(parent) {}

void CardPress::begin(const QModelIndex& index, int part, const QStyleOptionViewItem& option) {
    held = part != 0 ? QPersistentModelIndex(index) : QPersistentModelIndex();
    heldPart = part;
    ended = QPersistentModelIndex();
    endedPart = 0;
    auto* list = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
    if (list != view) {
        if (view)
            view->viewport()->removeEventFilter(this);
        view = list;
        // Sees each release before the list does, also those the list hands to no delegate.
        if (view)
            view->viewport()->installEventFilter(this);
    }
    if (view)
        view->viewport()->update(option.rect);
}

bool CardPress::holds(const QModelIndex& index, int part) const {
    return held.isValid() && held == index && heldPart == part;
}

bool CardPress::endsOn(const QModelIndex& index, int part) {
    // Without a list to watch, the release that reaches the delegate is the one that ends it.
    if (held.isValid())
        end();
    const bool began = ended.isValid() && ended == index && endedPart == part && part != 0;
    ended = QPersistentModelIndex();
    endedPart = 0;
    return began;
}

bool CardPress::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // A press the list hands to no delegate (beside every row) ends nothing earlier.
        ended = QPersistentModelIndex();
        endedPart = 0;
    } else if (event->type() == QEvent::MouseButtonRelease && held.isValid()) {
        end();
        // Let go beyond the list: the touch was taken by a drag (or the finger left the list),
        // and the release the drag may still send over the card is no tap.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (view && !view->viewport()->rect().contains(at)) {
            ended = QPersistentModelIndex();
            endedPart = 0;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CardPress::end() {
    if (view && held.isValid())
        view->viewport()->update(view->visualRect(held));
    ended = held;
    endedPart = heldPart;
    held = QPersistentModelIndex();
    heldPart = 0;
}
