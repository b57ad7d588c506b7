#include "frame/views/PaddingLabel.h"

PaddingLabel::PaddingLabel(QWidget* parent) : QLabel(parent) {
    applyInsets();
}

void PaddingLabel::setTopInset(int inset) {
    top = inset;
    applyInsets();
}

void PaddingLabel::setBottomInset(int inset) {
    bottom = inset;
    applyInsets();
}

void PaddingLabel::setLeftInset(int inset) {
    left = inset;
    applyInsets();
}

void PaddingLabel::setRightInset(int inset) {
    right = inset;
    applyInsets();
}

// The label's contents rectangle is where it draws, wraps and measures its text.
void PaddingLabel::applyInsets() {
    setContentsMargins(left, top, right, bottom);
}
