#include "frame/views/RippleButton.h"

#include "frame/views/AppColors.h"

#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int fadeInMs = 100;
constexpr int growMs = 700;

QPropertyAnimation* tween(QObject* target, const char* property, qreal to, int ms,
                          QEasingCurve::Type curve = QEasingCurve::Linear) {
    // Owned by the target, so that it goes with the button (a group that takes it over owns it).
    auto* animation = new QPropertyAnimation(target, property, target);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    return animation;
}
} // namespace

RippleButton::RippleButton(QWidget* parent)
    : QPushButton(parent), circleColor(appColor(AppColor::RippleCircle)),
      backgroundColor(appColor(AppColor::RippleBackground)),
      shadowColor(appColor(AppColor::RippleShadow)), shadow(new QGraphicsDropShadowEffect(this)) {
    layoutRippleView();
    shadow->setOffset(0, 1);
    shadow->setColor(shadowColor);
    shadow->setBlurRadius(0);
    shadow->setEnabled(false);
    setGraphicsEffect(shadow);
}

void RippleButton::setRipplePercent(float value) {
    percent = value;
    layoutRippleView();
    update();
}

void RippleButton::setRippleColor(const QColor& color) {
    circleColor = color;
    update();
}

void RippleButton::setRippleBackgroundColor(const QColor& color) {
    backgroundColor = color;
    update();
}

void RippleButton::setButtonCornerRadius(float radius) {
    cornerRadius = radius;
    update();
}

std::optional<QPainterPath> RippleButton::rippleMaskLayer() const {
    if (rippleOverBounds)
        return std::nullopt;
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    return path;
}

void RippleButton::setRippleBackgroundAlpha(qreal alpha) {
    backgroundAlpha = alpha;
    update();
}

void RippleButton::setRippleScale(qreal value) {
    scale = value;
    update();
}

void RippleButton::setShownShadowRadius(qreal radius) {
    shadowRadius = radius;
    shadow->setBlurRadius(radius * 2);
}

void RippleButton::setShownShadowOpacity(qreal opacity) {
    shadowOpacity = opacity;
    QColor shown = shadowColor;
    shown.setAlphaF(float(shadowColor.alphaF() * opacity));
    shadow->setColor(shown);
    shadow->setEnabled(opacity > 0);
}

void RippleButton::layoutRippleView() {
    const qreal size = width() * percent;
    circleFrame = QRectF(width() / 2.0 - size / 2, height() / 2.0 - size / 2, size, size);
}

void RippleButton::layoutSubviews() {
    layoutRippleView();
    if (touchCenter)
        circleFrame.moveCenter(*touchCenter);
    update();
}

void RippleButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    layoutSubviews();
}

void RippleButton::run(const QString& key, QAbstractAnimation* animation) {
    if (QAbstractAnimation* previous = animations.take(key)) {
        previous->stop();
        previous->deleteLater();
    }
    animations.insert(key, animation);
    animation->start();
}

void RippleButton::stop(const QString& key) {
    if (QAbstractAnimation* running = animations.value(key))
        running->stop();
}

QAbstractAnimation* RippleButton::shadowTo(qreal radius, qreal opacity) {
    auto* group = new QParallelAnimationGroup(this);
    group->addAnimation(tween(this, "shownShadowRadius", radius, growMs));
    group->addAnimation(tween(this, "shownShadowOpacity", opacity, growMs));
    return group;
}

void RippleButton::beginTracking(QPointF location) {
    touchCenter = trackTouchLocation ? std::optional<QPointF>(location) : std::nullopt;
    layoutSubviews();
    run(QStringLiteral("background"), tween(this, "rippleBackgroundAlpha", 1, fadeInMs));
    setRippleScale(0.5);
    run(QStringLiteral("ripple"), tween(this, "rippleScale", 1, growMs, QEasingCurve::OutCubic));
    if (shadowRippleEnable) {
        savedShadowRadius = float(restingShadowRadius);
        savedShadowOpacity = float(restingShadowOpacity);
        stop(QStringLiteral("shadowBack"));
        run(QStringLiteral("shadow"), shadowTo(shadowRippleRadius, 1));
    }
}

void RippleButton::animateRippleBack() {
    auto* background = new QSequentialAnimationGroup(this);
    background->addAnimation(tween(this, "rippleBackgroundAlpha", 1, fadeInMs));
    background->addAnimation(
        tween(this, "rippleBackgroundAlpha", 0, qRound(touchUpAnimationTime * 1000)));
    run(QStringLiteral("background"), background);
    run(QStringLiteral("ripple"), tween(this, "rippleScale", 1, growMs, QEasingCurve::OutCubic));
    stop(QStringLiteral("shadow")); // the later shadow animation takes over
    run(QStringLiteral("shadowBack"), shadowTo(savedShadowRadius, savedShadowOpacity));
}

void RippleButton::mousePressEvent(QMouseEvent* event) {
    tracking = event->button() == Qt::LeftButton;
    if (tracking)
        beginTracking(event->position());
    QPushButton::mousePressEvent(event);
}

void RippleButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool ends = tracking && event->button() == Qt::LeftButton;
    QPointer<RippleButton> self(this);
    QPushButton::mouseReleaseEvent(event);
    if (self && ends) {
        tracking = false;
        animateRippleBack();
    }
}

void RippleButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (backgroundAlpha > 0) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (const auto mask = rippleMaskLayer())
            painter.setClipPath(*mask);
        painter.setOpacity(backgroundAlpha);
        painter.fillRect(rect(), backgroundColor);
        QRectF circle(0, 0, circleFrame.width() * scale, circleFrame.height() * scale);
        circle.moveCenter(circleFrame.center());
        painter.setPen(Qt::NoPen);
        painter.setBrush(circleColor);
        painter.drawEllipse(circle);
        painter.restore();
    }
    painter.drawControl(QStyle::CE_PushButtonLabel, option);
}
