#include "platform/ImageView.h"

#include "platform/NamedImage.h"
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
    pendingName.clear();
    svg.reset();
    update();
}

void ImageView::setNamedImage(const QString& name, QSize size) {
    picture = QImage();
    pendingName = name;
    pendingSize = size;
    svg.reset();
    update();
}

void ImageView::drawNamedImage() const {
    if (pendingName.isEmpty())
        return;
    picture = NamedImage::get(pendingName, pendingSize, devicePixelRatioF()).toImage();
    pendingName.clear();
}

QImage ImageView::image() const {
    drawNamedImage();
    return picture;
}

void ImageView::setSvg(const QString& path) {
    picture = QImage();
    pendingName.clear();
    svg = sharedSvgRenderer(path);
    update();
}

bool ImageView::hasContent() const {
    drawNamedImage();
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
    if (!pendingName.isEmpty())
        return pendingSize;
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
