#pragma once

#include <QColor>

class QPainter;
class QRect;

// The colours of a card painted by a list's delegate: white with a hairline border, lighter
// while pressed, and its text.
struct CardColors {
    QColor text;
    QColor card;
    QColor pressedCard;
    QColor border;

    static CardColors standard();
};

// Paints the rounded card in `rect`; the painter's state is kept.
void paintCard(QPainter* painter, const QRect& rect, qreal cornerRadius, const CardColors& colors,
               bool pressed);
