#include "frame/views/GradientBackgroundView.h"

#include <QLinearGradient>
#include <QPainter>

GradientBackgroundView::GradientBackgroundView(QWidget* parent) : QWidget(parent) {}

void GradientBackgroundView::setStartColor(std::optional<QColor> color) {
    start = color;
    applyColors();
}

void GradientBackgroundView::setEndColor(std::optional<QColor> color) {
    end = color;
    applyColors();
}

void GradientBackgroundView::setStartPoint(QPointF point) {
    startAt = point;
    layer.startPoint = point;
    update();
}

void GradientBackgroundView::setEndPoint(QPointF point) {
    endAt = point;
    layer.endPoint = point;
    update();
}

void GradientBackgroundView::applyColors() {
    if (start && end)
        layer.colors = {*start, *end};
    else
        layer.colors.clear();
    update();
}

void GradientBackgroundView::paintEvent(QPaintEvent*) {
    if (layer.colors.size() < 2)
        return;
    const QRectF box = rect();
    auto at = [&box](QPointF unit) {
        return QPointF(box.left() + unit.x() * box.width(), box.top() + unit.y() * box.height());
    };
    QLinearGradient gradient(at(layer.startPoint), at(layer.endPoint));
    gradient.setColorAt(0, layer.colors.first());
    gradient.setColorAt(1, layer.colors.last());
    QPainter painter(this);
    painter.fillRect(box, gradient);
}
