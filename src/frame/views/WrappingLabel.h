#pragma once

#include "frame/views/PaintedLabel.h"

// A word-wrapped label that takes the width its layout gives it and wraps there. It asks for no
// width of its own, and one line's height at that width, so its text is laid out only at the widths
// it is given (once per width, for measuring and painting alike), where a plain label also lays it
// out three to five more times at widths it never gets, to find its preferred and least sizes. For
// a text in a column, or in a row beside parts of fixed width; not where the text's own width must
// size what holds it.
class WrappingLabel final : public PaintedLabel {
public:
    explicit WrappingLabel(QWidget* parent = nullptr);
    explicit WrappingLabel(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
};
