#include "frame/views/PaintedLabel.h"

#include <QPainter>
#include <QStyleOption>

bool PaintedLabel::laysOutItsText() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && margin() == 0 && indent() <= 0 && frameWidth() == 0 && !text().isEmpty();
}

void PaintedLabel::refreshLaid() const {
    Laid now{text(), font(), int(alignment()), wordWrap()};
    if (now == laid)
        return;
    laid = std::move(now);
    layout.reset();
    heights.clear();
}

const LaidOutText& PaintedLabel::laidOut(int width) const {
    refreshLaid();
    if (!layout || layoutWidth != width) {
        layout = std::make_unique<LaidOutText>(laid.text, laid.font, width, alignment(), laid.wrap);
        layoutWidth = width;
    }
    return *layout;
}

int PaintedLabel::heightForWidth(int width) const {
    if (!laysOutItsText())
        return MeasuredLabel::heightForWidth(width);
    ensurePolished(); // the style may still change the font
    // As a label measures: at least its least width, inside its contents margins, and at least
    // its least height.
    const QMargins margins = contentsMargins();
    const int textWidth = qMax(width, minimumWidth()) - margins.left() - margins.right();
    refreshLaid();
    auto found = heights.constFind(textWidth);
    if (found == heights.cend())
        found = heights.insert(textWidth, laidOut(textWidth).heightFromTop());
    return qMax(*found + margins.top() + margins.bottom(), minimumHeight());
}

void PaintedLabel::paintEvent(QPaintEvent* event) {
    if (!laysOutItsText()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = contentsRect();
    // The pen a label's text is drawn with: its palette's foreground in the current state.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    laidOut(box.width()).draw(&painter, box);
}
