#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <optional>

// A label that lays its text out once per width: nested layouts ask a wrapping label's height
// for the same few widths, and its size hints, many times while they settle, and each answer of a
// plain QLabel lays the whole text out again. The answers are kept until the text, font, margins,
// wrapping, alignment or least size change.
class MeasuredLabel : public QLabel {
    Q_OBJECT
public:
    explicit MeasuredLabel(QWidget* parent = nullptr);
    explicit MeasuredLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    // What the kept heights were measured with.
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        bool wrap = false;
        int alignment = 0;
        QSize minimum;
        friend bool operator==(const Measured&, const Measured&) = default;
    };
    Measured current() const;
    // Forgets the kept answers when what they were measured with changed.
    void refresh() const;

    mutable Measured measured;
    mutable QHash<int, int> heights;
    mutable std::optional<QSize> preferred;
    mutable std::optional<QSize> minimum;
};
