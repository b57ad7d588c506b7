#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QMargins>

// A label that lays its wrapped text out once per width: nested layouts ask a wrapping label's
// height for the same few widths many times while they settle, and each answer of a plain QLabel
// lays the whole text out again. The answers are kept until the text, font or margins change.
class MeasuredLabel : public QLabel {
    Q_OBJECT
public:
    explicit MeasuredLabel(QWidget* parent = nullptr);
    explicit MeasuredLabel(const QString& text, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    // What the kept heights were measured with.
    struct Measured {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        friend bool operator==(const Measured&, const Measured&) = default;
    };
    Measured current() const;

    mutable Measured measured;
    mutable QHash<int, int> heights;
};
