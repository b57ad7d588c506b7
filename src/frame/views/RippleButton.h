#pragma once

#include <QColor>
#include <QHash>
#include <QPainterPath>
#include <QPushButton>
#include <optional>

class QAbstractAnimation;
class QGraphicsDropShadowEffect;

// A button that answers a press with a ripple: a light background fades in, a circle grows
// from half to full size and the shadow grows; on release everything returns, the background
// fading out slowly. It sends the same signals as a plain button.
//
// The running animations are kept under the keys "background", "ripple", "shadow" and
// "shadowBack"; a new animation under a key replaces the one before.
class RippleButton final : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(
        qreal rippleBackgroundAlpha READ rippleBackgroundAlpha WRITE setRippleBackgroundAlpha)
    Q_PROPERTY(qreal rippleScale READ rippleScale WRITE setRippleScale)
    Q_PROPERTY(qreal shownShadowRadius READ shownShadowRadius WRITE setShownShadowRadius)
    Q_PROPERTY(qreal shownShadowOpacity READ shownShadowOpacity WRITE setShownShadowOpacity)
public:
    explicit RippleButton(QWidget* parent = nullptr);

    // Diameter of the circle as a fraction of the button's width.
    float ripplePercent() const { return percent; }
    void setRipplePercent(float value);
    QColor rippleColor() const { return circleColor; }
    void setRippleColor(const QColor& color);
    QColor rippleBackgroundColor() const { return backgroundColor; }
    void setRippleBackgroundColor(const QColor& color);
    float buttonCornerRadius() const { return cornerRadius; }
    void setButtonCornerRadius(float radius);
    // True: the ripple is not clipped to the button's rounded corners (default false).
    void setRippleOverBounds(bool over) { rippleOverBounds = over; }
    // Shadow radius reached while pressed, when the shadow grows at all (default 1).
    void setShadowRippleRadius(float radius) { shadowRippleRadius = radius; }
    // False: the shadow stays as it is while pressed (default true).
    void setShadowRippleEnable(bool enable) { shadowRippleEnable = enable; }
    // True: the circle is centred where the press landed instead of in the middle (default false).
    void setTrackTouchLocation(bool track) { trackTouchLocation = track; }
    // Seconds the background takes to fade out after release (default 0.6).
    void setTouchUpAnimationTime(double seconds) { touchUpAnimationTime = seconds; }

    // The circle's frame at full size, in the button's coordinates; its corner radius makes it
    // round.
    QRectF rippleFrame() const { return circleFrame; }
    qreal rippleCornerRadius() const { return circleFrame.width() / 2; }
    std::optional<QPointF> touchCenterLocation() const { return touchCenter; }
    // The shadow at rest, saved at each press and returned to at release.
    float tempShadowRadius() const { return savedShadowRadius; }
    float tempShadowOpacity() const { return savedShadowOpacity; }
    // The outline the ripple is clipped to; none when it may go over the bounds.
    std::optional<QPainterPath> rippleMaskLayer() const;
    QAbstractAnimation* animation(const QString& key) const { return animations.value(key); }

    qreal rippleBackgroundAlpha() const { return backgroundAlpha; }
    void setRippleBackgroundAlpha(qreal alpha);
    qreal rippleScale() const { return scale; }
    void setRippleScale(qreal value);
    qreal shownShadowRadius() const { return shadowRadius; }
    void setShownShadowRadius(qreal radius);
    qreal shownShadowOpacity() const { return shadowOpacity; }
    void setShownShadowOpacity(qreal opacity);

    void beginTracking(QPointF location);
    void animateRippleBack();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutRippleView();
    void layoutSubviews();
    QAbstractAnimation* shadowTo(qreal radius, qreal opacity);
    void run(const QString& key, QAbstractAnimation* animation);
    void stop(const QString& key);

    bool rippleOverBounds = false;
    float shadowRippleRadius = 1;
    bool shadowRippleEnable = true;
    bool trackTouchLocation = false;
    double touchUpAnimationTime = 0.6;
    float percent = 0.8f;
    QColor circleColor;
    QColor backgroundColor;
    QColor shadowColor; // at full opacity
    float cornerRadius = 0;
    QRectF circleFrame;
    std::optional<QPointF> touchCenter;
    float savedShadowRadius = 0;
    float savedShadowOpacity = 0;
    // The shadow at rest; nothing in the app changes it.
    qreal restingShadowRadius = 0;
    qreal restingShadowOpacity = 0;
    qreal backgroundAlpha = 0;
    qreal scale = 1;
    qreal shadowRadius = 0;
    qreal shadowOpacity = 0;
    bool tracking = false;
    QGraphicsDropShadowEffect* shadow;
    QHash<QString, QAbstractAnimation*> animations;
};
