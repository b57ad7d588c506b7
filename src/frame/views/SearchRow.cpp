#include "frame/views/SearchRow.h"

#include "frame/views/Style.h"
#include "platform/NamedImage.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace {
class DoubleClickAsPress final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        const auto* click = static_cast<QMouseEvent*>(event);
        QMouseEvent press(QEvent::MouseButtonPress, click->position(), click->scenePosition(),
                          click->globalPosition(), click->button(), click->buttons(),
                          click->modifiers(), click->pointingDevice());
        QCoreApplication::sendEvent(watched, &press);
        return true;
    }
};
} // namespace

void treatDoubleClicksAsPresses(QAbstractItemView* list) {
    list->viewport()->installEventFilter(new DoubleClickAsPress(list));
}

QListView* makeListView(QWidget* parent, bool uniformRows) {
    auto* list = new QListView(parent);
    list->setUniformItemSizes(uniformRows);
    // Rows of different heights are measured one by one: the first screenful at once, the rest
    // in small steps between events, so that a long list opens and filters quickly.
    if (!uniformRows)
        list->setLayoutMode(QListView::Batched);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    treatDoubleClicksAsPresses(list);
    return list;
}
