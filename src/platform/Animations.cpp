#include "platform/Animations.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
bool animationsOn = true;

// One frame at sixty frames a second.
constexpr int frameMs = 16;

// Widgets moved together. An easing slows down to a pixel a frame and less at its end, where no
// frame shows a change for the last 40 to 50 ms of a slide; so the slide ends once every widget
// stands where it goes, and its last frame is the one that shows them there.
class SlideGroup final : public QParallelAnimationGroup {
public:
    using QParallelAnimationGroup::QParallelAnimationGroup;

protected:
    void updateCurrentTime(int time) override {
        QParallelAnimationGroup::updateCurrentTime(time);
        if (ending || time >= duration() || !arrived())
            return;
        ending = true;
        // Posted above the window's paint: the slide is done before the frame that shows it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (state() == QAbstractAnimation::Running)
                    setCurrentTime(totalDuration());
            },
            Qt::QueuedConnection);
    }

private:
    bool arrived() const {
        for (int i = 0; i < animationCount(); ++i) {
            const auto* move = static_cast<const QPropertyAnimation*>(animationAt(i));
            const auto* widget = qobject_cast<const QWidget*>(move->targetObject());
            if (widget && widget->pos() != move->endValue().toPoint())
                return false;
        }
        return true;
    }

    bool ending = false;
};
} // namespace

bool Animations::enabled() {
    return animationsOn;
}

void Animations::setEnabled(bool on) {
    animationsOn = on;
}

QAbstractAnimation* Animations::slide(const QList<Slide>& slides, bool animated, QObject* owner,
                                      std::function<void()> done, int milliseconds) {
    if (!run(animated) || milliseconds <= 0) {
        for (const Slide& slide : slides)
            slide.widget->move(slide.to);
        done();
        return nullptr;
    }
    auto* group = new SlideGroup(owner);
    for (const Slide& slide : slides) {
        auto* move = new QPropertyAnimation(slide.widget, "pos", group);
        move->setEndValue(slide.to);
        move->setDuration(milliseconds);
        move->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(move);
    }
    QObject::connect(group, &QAbstractAnimation::finished, owner, std::move(done));
    group->start(QAbstractAnimation::DeleteWhenStopped);
    // The animation's clock first moves the widgets a frame after the start, so the frame drawn
    // right after it would show them where they were: it starts a frame in instead.
    if (milliseconds > 2 * frameMs)
        group->setCurrentTime(frameMs);
    return group;
}
