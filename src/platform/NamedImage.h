#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// Images by name: the SVG <bundle>/images/<name>.svg drawn at the size asked for.
class NamedImage final {
public:
    // An invalid size draws the image at its own size; a box of another shape holds it centred,
    // with its proportions kept. A missing or unreadable image is a null pixmap.
    static QPixmap get(const QString& name, QSize size = {}, qreal devicePixelRatio = 1.0);
};

// The image's shape filled with one colour (its alpha kept), as icons are tinted.
QPixmap tinted(const QPixmap& image, const QColor& color);
