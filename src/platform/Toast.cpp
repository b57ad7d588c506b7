#include "platform/Toast.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

void Toast::show(QWidget* window, const QString& text) {
    if (!window)
        return;
    auto* note = new QLabel(text, window);
    note->setObjectName(QStringLiteral("toast"));
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setAlignment(Qt::AlignCenter);
    note->adjustSize();
    const QSize size = note->sizeHint();
    note->setGeometry((window->width() - size.width()) / 2, window->height() - size.height() - 48,
                      size.width(), size.height());
    note->raise();
    note->show();
    QTimer::singleShot(shownMs, note, &QObject::deleteLater);
}
