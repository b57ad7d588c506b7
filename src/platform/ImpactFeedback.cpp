#include "platform/ImpactFeedback.h"

namespace {
QList<ImpactFeedback::Style> impacts;
}

void ImpactFeedback::impactOccurred() const {
    impacts.append(style);
}

QList<ImpactFeedback::Style> ImpactFeedback::occurred() {
    return impacts;
}

void ImpactFeedback::clearRecord() {
    impacts.clear();
}
