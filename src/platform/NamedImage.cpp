#include "platform/NamedImage.h"

#include "platform/Bundle.h"
#include "platform/SvgRenderers.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

QPixmap NamedImage::get(const QString& name, QSize size, qreal devicePixelRatio) {
    if (name.isEmpty())
        return {};
    const QString key = QStringLiteral("named:%1/%2:%3x%4@%5")
                            .arg(Bundle::main().resourcePath(), name)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(devicePixelRatio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;

    const QString path = Bundle::main().path(name, QStringLiteral("svg"), QStringLiteral("images"));
    if (path.isEmpty())
        return {};
    const std::shared_ptr<QSvgRenderer> shared = sharedSvgRenderer(path);
    if (!shared)
        return {};
    QSvgRenderer& renderer = *shared;
    if (!size.isValid() || size.isEmpty())
        size = renderer.defaultSize();
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // A picture keeps its proportions, centred in a box of another shape.
        QSizeF drawn = QSizeF(renderer.defaultSize());
        drawn.scale(QSizeF(image.size()), Qt::KeepAspectRatio);
        QRectF target(QPointF(), drawn);
        target.moveCenter(QRectF(image.rect()).center());
        QPainter painter(&image);
        renderer.render(&painter, target);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap tinted(const QPixmap& image, const QColor& color) {
    if (image.isNull())
        return {};
    QPixmap result(image.size());
    result.setDevicePixelRatio(image.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.drawPixmap(QPoint(), image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRectF(QPointF(), image.deviceIndependentSize()), color);
    return result;
}
