#pragma once

#include "frame/views/LaidOutText.h"
#include "frame/views/MeasuredLabel.h"

#include <QHash>

#include <memory>

// A label that lays its text out once per width, for its height at that width and for painting
// alike: it keeps the heights it measured and the layout of the width it measured or painted last,
// so a screen painted several times while it opens draws the text again without laying it out
// again, and the width it is painted at, which its layout asked its height for last, costs no
// layout of its own. It looks and measures as a label does; rich text, margins, indents and frames
// are measured and painted by the label itself.
class PaintedLabel : public MeasuredLabel {
public:
    using MeasuredLabel::MeasuredLabel;

    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the text is plain and drawn in the whole contents rectangle: what this label lays
    // out itself.
    bool laysOutItsText() const;
    // The text laid out at `width`, the kept layout when it was made with what the label shows now.
    const LaidOutText& laidOut(int width) const;

    // What the kept layout and heights were made with, but the width.
    struct Laid {
        QString text;
        QFont font;
        int alignment = 0;
        bool wrap = false;
        friend bool operator==(const Laid&, const Laid&) = default;
    };
    // Forgets the kept layout and heights when what they were made with changed.
    void refreshLaid() const;

    mutable Laid laid;
    mutable std::unique_ptr<LaidOutText> layout;
    mutable int layoutWidth = 0;
    mutable QHash<int, int> heights; // by the width of the text
};
