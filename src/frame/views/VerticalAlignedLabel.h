#pragma once

#include <QLabel>

// A label that draws its text at its top or bottom edge instead of its middle.
class VerticalAlignedLabel : public QLabel {
    Q_OBJECT
public:
    enum class ContentMode { center, top, bottom };

    explicit VerticalAlignedLabel(QWidget* parent = nullptr);

    ContentMode contentMode() const { return mode; }
    void setContentMode(ContentMode contentMode);

private:
    ContentMode mode = ContentMode::center;
};
