#pragma once

#include <QPushButton>

// A button with its image right of its title: the title starts where the image would start and
// the image ends where the title would end. It is 30 wider than a plain button for the gap.
class ButtonIconRight final : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonIconRight(QWidget* parent = nullptr);

    QRect imageRectForContentRect(const QRect& contentRect) const;
    QRect titleRectForContentRect(const QRect& contentRect) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Image and title side by side, the image first, centred together in the content.
    std::pair<QRect, QRect> standardRects(const QRect& contentRect) const;
};
