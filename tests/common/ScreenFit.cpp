#include "ScreenFit.h"

#include <QLabel>
#include <QPushButton>

namespace {
QString entry(const QWidget* widget, const QString& text, const QString& why) {
    return QStringLiteral("%1 \"%2\": %3").arg(widget->objectName(), text, why);
}
} // namespace

QStringList clippedTexts(const QWidget* root) {
    QStringList clipped;
    const auto widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QPushButton*>(widget);
        const QString text = label ? label->text() : button ? button->text() : QString();
        if (text.isEmpty() || !widget->isVisibleTo(root))
            continue;
        const int left = widget->mapTo(root, QPoint()).x();
        if (left < 0 || left + widget->width() > root->width())
            clipped << entry(widget, text,
                             QStringLiteral("spans %1 to %2 of %3")
                                 .arg(left)
                                 .arg(left + widget->width())
                                 .arg(root->width()));
        if (widget->hasHeightForWidth())
            continue; // it wraps its text to the width it has
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            clipped << entry(widget, text,
                             QStringLiteral("needs %1, has %2").arg(needed).arg(widget->width()));
    }
    return clipped;
}
