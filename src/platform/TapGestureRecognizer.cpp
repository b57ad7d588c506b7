#include "platform/TapGestureRecognizer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace {
bool isControl(const QWidget* widget) {
    return qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}
} // namespace

bool TapGestureRecognizer::tracksPressOn(QWidget* target) const {
    for (QWidget* widget = target; widget && widget != view(); widget = widget->parentWidget())
        if (widget->isEnabled() && isControl(widget))
            return false;
    return true;
}

bool TapGestureRecognizer::wandered() const {
    return (samples().last().global - samples().first().global).manhattanLength() > slop;
}

void TapGestureRecognizer::moved() {
    if (state() == State::Possible && wandered())
        fail();
}

void TapGestureRecognizer::released() {
    if (state() == State::Possible && !wandered())
        tryToBegin(State::Ended);
}
