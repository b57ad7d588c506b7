#include "frame/views/WrappingLabel.h"

WrappingLabel::WrappingLabel(QWidget* parent) : PaintedLabel(parent) {
    setWordWrap(true);
}

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : PaintedLabel(text, parent) {
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const {
    ensurePolished(); // the style may still change the font
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize WrappingLabel::minimumSizeHint() const {
    return sizeHint();
}

int WrappingLabel::heightForWidth(int width) const {
    // A layout asks a label's height at the width it asks for too (its preferred size): one line,
    // as its hint says; the text is laid out only at the widths the label is given.
    const QSize hint = sizeHint();
    return width <= hint.width() ? hint.height() : PaintedLabel::heightForWidth(width);
}
