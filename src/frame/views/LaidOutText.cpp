#include "frame/views/LaidOutText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include <cmath>

LaidOutText::LaidOutText(const QString& text, const QFont& font, int width, Qt::Alignment alignment,
                         bool wrap)
    : layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font),
      alignment(alignment) {
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    const qreal lineWidth = wrap ? qMax<qreal>(0, width) : 0x01000000;
    textHeight = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        textHeight = std::ceil(textHeight + leading);
        line.setPosition(QPointF(0, textHeight));
        textHeight += line.ascent() + line.descent();
    }
    layout.endLayout();
}

int LaidOutText::height() const {
    constexpr int probe = 2000; // the box a label measures its text in
    return QRectF(0, verticalOffset(probe), 1, textHeight).toAlignedRect().height();
}

int LaidOutText::heightFromTop() const {
    return QRectF(0, 0, 1, textHeight).toAlignedRect().height();
}

qreal LaidOutText::verticalOffset(int boxHeight) const {
    if (alignment & Qt::AlignBottom)
        return boxHeight - textHeight;
    if (alignment & Qt::AlignVCenter)
        return (boxHeight - textHeight) / 2;
    return 0;
}

void LaidOutText::draw(QPainter* painter, const QRect& box) const {
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    const qreal top = box.y() + verticalOffset(box.height());
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal left = 0;
        if (alignment & Qt::AlignRight)
            left = box.width() - line.horizontalAdvance();
        else if (alignment & Qt::AlignHCenter)
            left = (box.width() - line.horizontalAdvance()) / 2;
        line.draw(painter, QPointF(box.x() + left, top));
    }
    painter->restore();
}
