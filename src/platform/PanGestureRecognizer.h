#pragma once

#include "platform/GestureRecognizer.h"

// A drag on a widget. It begins once the touch has moved a few pixels (Began, then Changed for
// every move, Ended at the release). translation() and velocity() are measured from the mouse
// events' own timestamps. With an edge set it only starts from within `edgeWidth` of that edge
// of its view and only for a drag away from it (a screen-edge pan).
class PanGestureRecognizer : public GestureRecognizer {
    Q_OBJECT
public:
    explicit PanGestureRecognizer(QWidget* view) : GestureRecognizer(view) {}

    static constexpr qreal threshold = 8;
    static constexpr qreal edgeWidth = 20;

    void setEdges(Qt::Edges edges) { edgeSet = edges; }
    Qt::Edges edges() const { return edgeSet; }

    // Movement since the press, in pixels.
    QPointF translation() const;
    // Pixels per second over the last 100 ms of the drag.
    QPointF velocity() const;

protected:
    bool acceptsPress(QPointF local) const override;
    bool isEdgeRecognizer() const override { return edgeSet != Qt::Edges(); }
    bool takesContentDrags() const override { return !isEdgeRecognizer(); }
    void moved() override;
    void released() override;

private:
    Qt::Edges edgeSet;
};
