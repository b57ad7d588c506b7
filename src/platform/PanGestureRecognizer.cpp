#include "platform/PanGestureRecognizer.h"

#include <QWidget>
#include <QtMath>

QPointF PanGestureRecognizer::translation() const {
    const auto& track = samples();
    return track.isEmpty() ? QPointF() : track.last().global - track.first().global;
}

QPointF PanGestureRecognizer::velocity() const {
    const auto& track = samples();
    if (track.size() < 2)
        return {};
    const auto& last = track.last();
    qsizetype first = track.size() - 2;
    while (first > 0 && last.time - track.at(first - 1).time <= 100)
        --first;
    const auto elapsed = qreal(last.time - track.at(first).time);
    if (elapsed <= 0)
        return {};
    return (last.global - track.at(first).global) * (1000.0 / elapsed);
}

bool PanGestureRecognizer::acceptsPress(QPointF local) const {
    if (edgeSet == Qt::Edges())
        return true;
    const QSizeF size = view()->size();
    return (edgeSet.testFlag(Qt::LeftEdge) && local.x() <= edgeWidth) ||
           (edgeSet.testFlag(Qt::RightEdge) && local.x() >= size.width() - edgeWidth) ||
           (edgeSet.testFlag(Qt::TopEdge) && local.y() <= edgeWidth) ||
           (edgeSet.testFlag(Qt::BottomEdge) && local.y() >= size.height() - edgeWidth);
}

void PanGestureRecognizer::moved() {
    if (isActive()) {
        setState(State::Changed);
        return;
    }
    if (state() != State::Possible)
        return;
    const QPointF moved = translation();
    if (moved.manhattanLength() < threshold)
        return;
    if (isEdgeRecognizer()) {
        // Only a drag away from the edge it starts at.
        const bool away = (edgeSet.testFlag(Qt::LeftEdge) && moved.x() > qAbs(moved.y())) ||
                          (edgeSet.testFlag(Qt::RightEdge) && -moved.x() > qAbs(moved.y())) ||
                          (edgeSet.testFlag(Qt::TopEdge) && moved.y() > qAbs(moved.x())) ||
                          (edgeSet.testFlag(Qt::BottomEdge) && -moved.y() > qAbs(moved.x()));
        if (!away) {
            fail();
            return;
        }
    }
    tryToBegin(State::Began);
}

void PanGestureRecognizer::released() {
    if (isActive())
        setState(State::Ended);
}
