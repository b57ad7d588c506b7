#include "shell/SnapshotFadeView.h"

#include "platform/Animations.h"

#include <QPainter>
#include <QVariantAnimation>

SnapshotFadeView::SnapshotFadeView(const QPixmap& snapshot, QWidget* window)
    : QWidget(window), picture(snapshot), fade(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("snapshotFade"));
    setGeometry(window->rect());
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(duration);
    fade->setEasingCurve(QEasingCurve::InOutQuad); // the phone's default ease in and out
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress = value.toReal();
        update();
    });
    connect(fade, &QVariantAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    if (!Animations::enabled()) {
        deleteLater();
        return;
    }
    show();
    raise();
    fade->start();
}

void SnapshotFadeView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity());
    QRectF target(rect());
    const QPointF centre = target.center();
    target.setSize(target.size() * scale());
    target.moveCenter(centre);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
}
