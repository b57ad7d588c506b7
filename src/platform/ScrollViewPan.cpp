#include "platform/ScrollViewPan.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

ScrollViewPan::ScrollViewPan(QAbstractScrollArea* area)
    : PanGestureRecognizer(area->viewport()), area(area) {
    setObjectName(QStringLiteral("scrollViewPan"));
    addTarget(this, [this](GestureRecognizer* g) { scroll(g); });
}

void ScrollViewPan::attachTo(QWidget* view) {
    auto* area = qobject_cast<QAbstractScrollArea*>(view->parentWidget());
    if (!area || area->viewport() != view ||
        view->findChild<ScrollViewPan*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new ScrollViewPan(area);
}

bool ScrollViewPan::canScrollAlong(QPointF moved) const {
    if (qAbs(moved.y()) >= qAbs(moved.x()))
        return area->verticalScrollBar()->maximum() > area->verticalScrollBar()->minimum();
    return area->horizontalScrollBar()->maximum() > area->horizontalScrollBar()->minimum();
}

void ScrollViewPan::moved() {
    if (state() == State::Possible && translation().manhattanLength() >= threshold &&
        !canScrollAlong(translation())) {
        fail();
        return;
    }
    PanGestureRecognizer::moved();
}

void ScrollViewPan::scroll(GestureRecognizer*) {
    const QPointF moved = translation();
    if (state() == State::Began) {
        startValues = {area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()};
        vertical = qAbs(moved.y()) >= qAbs(moved.x()); // the direction stays the one begun in
    }
    if (state() != State::Began && state() != State::Changed)
        return;
    if (vertical)
        area->verticalScrollBar()->setValue(startValues.y() - int(moved.y()));
    else
        area->horizontalScrollBar()->setValue(startValues.x() - int(moved.x()));
}
