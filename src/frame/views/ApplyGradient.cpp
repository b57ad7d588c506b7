#include "frame/views/ApplyGradient.h"

#include "frame/views/GradientBackgroundView.h"

GradientBackgroundView* applyGradient(QWidget* view, const QColor& startColor,
                                      const QColor& endColor, GradientDirection direction) {
    auto* gradient = new GradientBackgroundView(view);
    gradient->setAttribute(Qt::WA_TransparentForMouseEvents);
    gradient->setGeometry(view->rect());
    gradient->setStartColor(startColor);
    gradient->setEndColor(endColor);
    switch (direction) {
    case GradientDirection::leftToRight:
        gradient->setStartPoint({0, 0.5});
        gradient->setEndPoint({1, 0.5});
        break;
    case GradientDirection::rightToLeft:
        gradient->setStartPoint({1, 0.5});
        gradient->setEndPoint({0, 0.5});
        break;
    case GradientDirection::topToBottom:
        break; // the view's own top-to-bottom line
    case GradientDirection::bottomToTop:
        gradient->setStartPoint({0.5, 1});
        gradient->setEndPoint({0.5, 0});
        break;
    }
    gradient->lower();
    gradient->show();
    return gradient;
}
