#include "frame/views/ButtonIconRight.h"

#include <QStyleOptionButton>
#include <QStylePainter>

ButtonIconRight::ButtonIconRight(QWidget* parent) : QPushButton(parent) {}

std::pair<QRect, QRect> ButtonIconRight::standardRects(const QRect& contentRect) const {
    const QSize image = icon().isNull() ? QSize(0, 0) : iconSize();
    const QSize title(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
    const int left = contentRect.center().x() + 1 - (image.width() + title.width()) / 2;
    const int middle = contentRect.center().y() + 1;
    const QRect imageRect(QPoint(left, middle - image.height() / 2), image);
    const QRect titleRect(QPoint(left + image.width(), middle - title.height() / 2), title);
    return {imageRect, titleRect};
}

QRect ButtonIconRight::imageRectForContentRect(const QRect& contentRect) const {
    auto [image, title] = standardRects(contentRect);
    image.moveLeft(title.x() + title.width() - image.width());
    return image;
}

QRect ButtonIconRight::titleRectForContentRect(const QRect& contentRect) const {
    auto [image, title] = standardRects(contentRect);
    if (!icon().isNull())
        title.moveLeft(image.x());
    return title;
}

QSize ButtonIconRight::sizeHint() const {
    return QPushButton::sizeHint() + QSize(30, 0);
}

void ButtonIconRight::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (!icon().isNull()) {
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon().paint(&painter, imageRectForContentRect(content), Qt::AlignCenter, mode);
    }
    painter.drawItemText(titleRectForContentRect(content), Qt::AlignCenter, option.palette,
                         isEnabled(), text(), QPalette::ButtonText);
}
