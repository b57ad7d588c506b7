#include "frame/views/PaintedLabel.h"

#include <QPainter>
#include <QStyleOption>

void PaintedLabel::paintEvent(QPaintEvent* event) {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    if (!plain || margin() != 0 || indent() > 0 || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect box = contentsRect();
    Laid now{text(), font(), box.width(), int(alignment()), wordWrap()};
    if (!layout || now != laid) {
        layout =
            std::make_unique<LaidOutText>(now.text, now.font, now.width, alignment(), now.wrap);
        laid = std::move(now);
    }
    // The pen a label's text is drawn with: its palette's foreground in the current state.
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    layout->draw(&painter, box);
}
