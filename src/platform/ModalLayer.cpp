#include "platform/ModalLayer.h"

#include <QApplication>
#include <QKeyEvent>

namespace {
// Keeps the keys from the widgets under a layer: a focus left there, or handed there by code of
// the screen below, must not let Space press a button no finger can reach.
class KeyGuard final : public QObject {
public:
    static void install() {
        static auto* guard = [] {
            auto* made = new KeyGuard(qApp);
            qApp->installEventFilter(made);
            return made;
        }();
        Q_UNUSED(guard);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        return watched->isWidgetType() && ModalLayer::isCovered(static_cast<QWidget*>(watched));
    }

private:
    using QObject::QObject;
};
} // namespace

ModalLayer::ModalLayer(QWidget* window) : QWidget(window) {
    KeyGuard::install();
}

ModalLayer* ModalLayer::topmostOver(const QWidget* widget) {
    // Layers are children of the window; the last child is the one on top.
    const QObjectList& children = widget->window()->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        if (auto* layer = qobject_cast<ModalLayer*>(*it); layer && !layer->isHidden())
            return layer;
    return nullptr;
}

bool ModalLayer::isCovered(const QWidget* widget) {
    const ModalLayer* top = topmostOver(widget);
    return top && top != widget && !top->isAncestorOf(widget);
}

void ModalLayer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The focus leaves the screens below: keys go to the presented screen.
    if (!event->spontaneous()) {
        focusBefore = window()->focusWidget();
        setFocus(Qt::OtherFocusReason);
    }
}

void ModalLayer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The layer goes (hidden itself, not with its window): a focus inside it goes back to the
    // widget that had it when the layer showed, or nowhere when that one is gone or hidden, before
    // Qt would hand it on to the next widget of the chain, under the layer.
    if (!isHidden())
        return;
    QWidget* focused = window()->focusWidget();
    if (!focused || (focused != this && !isAncestorOf(focused)))
        return;
    if (focusBefore && focusBefore->isVisible())
        focusBefore->setFocus(Qt::OtherFocusReason);
    else
        focused->clearFocus();
}

bool ModalLayer::focusNextPrevChild(bool next) {
    QWidget* start = window()->focusWidget();
    if (!start || (start != this && !isAncestorOf(start)))
        start = this;
    for (QWidget* candidate = start;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == start)
            return true; // nothing else to focus inside: the focus stays
        if (isAncestorOf(candidate) && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}
