#pragma once

#include <QProxyStyle>

// Phone-style scroll indicators: a scroll bar floats over the right edge of its content instead
// of taking width from it, so a list's left and right margins stay equal whether it scrolls or
// not. Set on the application before its stylesheet. A stylesheet rule that gives the scroll bar
// itself a margin, border or padding turns the overlay off (put such insets on the handle).
class OverlayScrollBarStyle final : public QProxyStyle {
public:
    OverlayScrollBarStyle() = default;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
