#pragma once

#include <QLabel>

// A label whose text keeps a padding from its edges; wrapped text wraps inside the padding and
// the padding counts in the label's size.
class PaddingLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PaddingLabel(QWidget* parent = nullptr);

    int topInset() const { return top; }
    int bottomInset() const { return bottom; }
    int leftInset() const { return left; }
    int rightInset() const { return right; }
    void setTopInset(int inset);
    void setBottomInset(int inset);
    void setLeftInset(int inset);
    void setRightInset(int inset);

private:
    void applyInsets();

    int top = 4;
    int bottom = 4;
    int left = 16;
    int right = 16;
};
