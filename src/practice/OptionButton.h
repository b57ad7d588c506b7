#pragma once

#include <QFont>
#include <QHash>
#include <QPushButton>

// An answer option: a large button whose title wraps over as many lines as it needs, kept 12
// pixels from the left and right edges. Its height is measured once per width (layouts ask for
// the same widths again and again while a page opens) until its title, font or margins change.
class OptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    static constexpr int titleInset = 12;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect titleRect(const QRect& bounds) const;

    mutable QString measuredText;
    mutable QFont measuredFont;
    mutable QMargins measuredMargins;
    mutable QHash<int, int> heights; // by width, for what was measured
};
