#include "platform/OverlayScrollBarStyle.h"

int OverlayScrollBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const {
    // Any overlap lets the scroll area give its viewport the full width, the bar on top.
    if (metric == PM_ScrollView_ScrollBarOverlap)
        return QProxyStyle::pixelMetric(PM_ScrollBarExtent, option, widget);
    return QProxyStyle::pixelMetric(metric, option, widget);
}
