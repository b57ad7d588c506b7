#include "platform/ImageView.h"

#include "platform/SvgRenderers.h"

#include <QPainter>
#include <QSvgRenderer>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("imageView"));
    setUserInteractionEnabled(false);
}

ImageView::~ImageView() = default;

void ImageView::setImage(const QImage& image) {
    picture = image;
    svg.reset();
    update();
}

void ImageView::setSvg(const QString& path) {
    picture = QImage();
    svg = sharedSvgRenderer(path);
    update();
}

bool ImageView::hasContent() const {
    return svg || !picture.isNull();
}

void ImageView::setContentMode(ContentMode contentMode) {
    mode = contentMode;
    update();
}

bool ImageView::isUserInteractionEnabled() const {
    return !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageView::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

QSize ImageView::sizeHint() const {
    if (svg)
        return svg->defaultSize();
    return picture.isNull() ? QSize(0, 0) : picture.deviceIndependentSize().toSize();
}

QRectF ImageView::target(QSizeF content) const {
    const auto aspect =
        mode == ContentMode::AspectFit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
    const QRectF area = contentsRect();
    const QSizeF scaled = content.scaled(area.size(), aspect);
    return QRectF(area.center() - QPointF(scaled.width() / 2, scaled.height() / 2), scaled);
}

void ImageView::paintEvent(QPaintEvent*) {
    if (!hasContent())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect());
    if (svg)
        svg->render(&painter, target(svg->defaultSize()));
    else
        painter.drawImage(target(picture.deviceIndependentSize()), picture);
}
