#include "frame/views/VerticalAlignedLabel.h"

VerticalAlignedLabel::VerticalAlignedLabel(QWidget* parent) : MeasuredLabel(parent) {}

void VerticalAlignedLabel::setContentMode(ContentMode contentMode) {
    mode = contentMode;
    const Qt::Alignment vertical = mode == ContentMode::top      ? Qt::AlignTop
                                   : mode == ContentMode::bottom ? Qt::AlignBottom
                                                                 : Qt::AlignVCenter;
    setAlignment((alignment() & Qt::AlignHorizontal_Mask) | vertical);
}
