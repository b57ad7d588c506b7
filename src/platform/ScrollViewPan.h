#pragma once

#include "platform/PanGestureRecognizer.h"

#include <QPoint>

class QAbstractScrollArea;

// The drag that scrolls a scroll area's content with the finger. Every scroll area gets one the
// first time it is pressed, so a list, a grid or a scrolling page scrolls by dragging anywhere on
// it, buttons and cells included; a press within the touch slop stays the cell's tap. It begins
// only for a drag along a direction the content can scroll, so a sideways drag on a page of a
// pager still turns the page.
class ScrollViewPan final : public PanGestureRecognizer {
    Q_OBJECT
public:
    // Gives `view` its pan when it is the viewport of a scroll area that has none yet.
    static void attachTo(QWidget* view);

protected:
    void moved() override;

private:
    explicit ScrollViewPan(QAbstractScrollArea* area);
    void scroll(GestureRecognizer* recognizer);
    bool canScrollAlong(QPointF moved) const;

    QAbstractScrollArea* area;
    QPoint startValues;
    bool vertical = true;
};
