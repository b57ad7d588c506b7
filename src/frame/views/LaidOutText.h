#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;
class QRect;

// A text laid out once, the way a label lays it out: broken into lines at the width (when it
// wraps), each line on a whole pixel, drawn at the top, middle or bottom of the box it is given
// and at its left, centre or right. Painting it again lays nothing out.
class LaidOutText final {
public:
    LaidOutText(const QString& text, const QFont& font, int width, Qt::Alignment alignment,
                bool wrap);

    // The height a label asks for to show the whole text.
    int height() const;
    // The height a QLabel's own measure gives it, which lays the text out from the top whatever
    // its vertical alignment.
    int heightFromTop() const;
    // Draws inside `box` only, as a label's text is cut at the label's edges.
    void draw(QPainter* painter, const QRect& box) const;

private:
    qreal verticalOffset(int boxHeight) const;

    QTextLayout layout;
    Qt::Alignment alignment;
    qreal textHeight = 0;
};
