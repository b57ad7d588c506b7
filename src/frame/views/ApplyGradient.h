#pragma once

#include <QColor>

class GradientBackgroundView;
class QWidget;

enum class GradientDirection { leftToRight, rightToLeft, topToBottom, bottomToTop };

// Lays a gradient under everything the view holds, sized to the view as it is now; it does not
// follow later size changes. Each call adds one more gradient, below the earlier ones.
GradientBackgroundView* applyGradient(QWidget* view, const QColor& startColor,
                                      const QColor& endColor, GradientDirection direction);
