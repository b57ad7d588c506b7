#pragma once

#include "frame/views/MeasuredLabel.h"

// A label that draws its text at its top or bottom edge instead of its middle; wrapped text is
// measured once per width.
class VerticalAlignedLabel : public MeasuredLabel {
    Q_OBJECT
public:
    enum class ContentMode { center, top, bottom };

    explicit VerticalAlignedLabel(QWidget* parent = nullptr);

    ContentMode contentMode() const { return mode; }
    void setContentMode(ContentMode contentMode);

private:
    ContentMode mode = ContentMode::center;
};
