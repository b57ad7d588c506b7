#include "frame/views/MeasuredLabel.h"

MeasuredLabel::MeasuredLabel(QWidget* parent) : QLabel(parent) {}

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

MeasuredLabel::Measured MeasuredLabel::current() const {
    return {text(), font(), contentsMargins(), margin(), indent()};
}

int MeasuredLabel::heightForWidth(int width) const {
    Measured now = current();
    if (!(now == measured)) {
        measured = std::move(now);
        heights.clear();
    }
    const auto found = heights.constFind(width);
    if (found != heights.cend())
        return *found;
    const int height = QLabel::heightForWidth(width);
    heights.insert(width, height);
    return height;
}
