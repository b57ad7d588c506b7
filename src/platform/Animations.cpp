#include "platform/Animations.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QWidget>

namespace {
bool animationsOn = true;
}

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
    auto* group = new QParallelAnimationGroup(owner);
    for (const Slide& slide : slides) {
        auto* move = new QPropertyAnimation(slide.widget, "pos", group);
        move->setEndValue(slide.to);
        move->setDuration(milliseconds);
        move->setEasingCurve(QEasingCurve::OutCubic);
        group->addAnimation(move);
    }
    QObject::connect(group, &QAbstractAnimation::finished, owner, std::move(done));
    group->start(QAbstractAnimation::DeleteWhenStopped);
    return group;
}
