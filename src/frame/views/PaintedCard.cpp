#include "frame/views/PaintedCard.h"

#include "frame/views/AppColors.h"

#include <QPainter>
#include <QPainterPath>

CardColors CardColors::standard() {
    return {appColor(AppColor::TextPrimary), appColor(AppColor::CardBackground),
            appColor(AppColor::MainMenuCellBg), appColor(AppColor::CardBorder)};
}

void paintCard(QPainter* painter, const QRect& rect, qreal cornerRadius, const CardColors& colors,
               bool pressed) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter->fillPath(outline, pressed ? colors.pressedCard : colors.card);
    painter->setPen(QPen(colors.border, 1));
    painter->drawPath(outline);
    painter->restore();
}
