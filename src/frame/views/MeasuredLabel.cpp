#include "frame/views/MeasuredLabel.h"

MeasuredLabel::MeasuredLabel(QWidget* parent) : QLabel(parent) {}

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

MeasuredLabel::Measured MeasuredLabel::current() const {
    return {text(),   font(),     contentsMargins(), margin(),
            indent(), wordWrap(), int(alignment()),  minimumSize()};
}

void MeasuredLabel::refresh() const {
    Measured now = current();
    if (now == measured)
        return;
    measured = std::move(now);
    heights.clear();
    preferred.reset();
    minimum.reset();
}

int MeasuredLabel::heightForWidth(int width) const {
    refresh();
    const auto found = heights.constFind(width);
    if (found != heights.cend())
        return *found;
    const int height = QLabel::heightForWidth(width);
    heights.insert(width, height);
    return height;
}

QSize MeasuredLabel::sizeHint() const {
    ensurePolished(); // the style may still change the font
    refresh();
    if (!preferred)
        preferred = QLabel::sizeHint();
    return *preferred;
}

QSize MeasuredLabel::minimumSizeHint() const {
    ensurePolished();
    refresh();
    if (!minimum)
        minimum = QLabel::minimumSizeHint();
    return *minimum;
}
