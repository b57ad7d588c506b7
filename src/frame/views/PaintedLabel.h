#pragma once

#include "frame/views/LaidOutText.h"
#include "frame/views/MeasuredLabel.h"

#include <memory>

// A label that also keeps its text laid out for painting, once per width: a screen painted
// several times while it opens draws the text again without laying it out again. It looks as a
// label does; rich text, margins and indents are painted by the label itself.
class PaintedLabel : public MeasuredLabel {
public:
    using MeasuredLabel::MeasuredLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the kept layout was made with.
    struct Laid {
        QString text;
        QFont font;
        int width = 0;
        int alignment = 0;
        bool wrap = false;
        friend bool operator==(const Laid&, const Laid&) = default;
    };
    Laid laid;
    std::unique_ptr<LaidOutText> layout;
};
