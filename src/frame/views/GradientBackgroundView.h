#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QWidget>
#include <optional>

// A view painted with a two-colour gradient. Both colours must be set for it to show; the
// points are in unit coordinates of the view.
class GradientBackgroundView final : public QWidget {
    Q_OBJECT
public:
    // What is painted: the colours (empty: nothing) and the gradient's line.
    struct Gradient {
        QList<QColor> colors;
        QPointF startPoint{0.5, 0};
        QPointF endPoint{0.5, 1};
    };

    explicit GradientBackgroundView(QWidget* parent = nullptr);

    std::optional<QColor> startColor() const { return start; }
    std::optional<QColor> endColor() const { return end; }
    void setStartColor(std::optional<QColor> color);
    void setEndColor(std::optional<QColor> color);

    // The stored points; painting runs top to bottom until one is set.
    QPointF startPoint() const { return startAt; }
    QPointF endPoint() const { return endAt; }
    void setStartPoint(QPointF point);
    void setEndPoint(QPointF point);

    const Gradient& gradientLayer() const { return layer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColors();

    std::optional<QColor> start;
    std::optional<QColor> end;
    QPointF startAt{0, 0};
    QPointF endAt{1, 1};
    Gradient layer;
};
