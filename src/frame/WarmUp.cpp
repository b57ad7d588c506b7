#include "frame/WarmUp.h"

#include "frame/views/Style.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTimer>

namespace {
// The letters, figures and signs of the texts of both languages.
const QString& sampleText() {
    static const QString text = [] {
        QString letters;
        for (char16_t c = u' '; c <= u'~'; ++c)
            letters += QChar(c);
        return letters + QStringLiteral("áéíóúüñÁÉÍÓÚÜÑ¿¡–—“”‘’…•·°×");
    }();
    return text;
}

class LookWarmUp final : public QObject {
public:
    explicit LookWarmUp(QObject* parent)
        : QObject(parent), canvas(720, 480, QImage::Format_ARGB32_Premultiplied) {
        // One role or look a turn: a few milliseconds each at most.
        step.setInterval(0);
        connect(&step, &QTimer::timeout, this, &LookWarmUp::next);
        step.start();
    }

private:
    void next() {
        if (position < roleCount) {
            warmRole(Role(position));
        } else if (position < roleCount + lookCount) {
            warmLook(Look(position - roleCount));
        } else {
            step.stop();
            deleteLater();
            return;
        }
        ++position;
    }

    void warmRole(Role role) {
        QLabel label;
        QPushButton button;
        QLineEdit field;
        QCheckBox check;
        for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&button),
                                static_cast<QWidget*>(&field), static_cast<QWidget*>(&check)}) {
            setRole(widget, role);
            warm(*widget);
        }
    }

    void warmLook(Look look) {
        QLabel label;
        QPushButton option;
        setRole(&option, Role::Option);
        for (QWidget* widget : {static_cast<QWidget*>(&label), static_cast<QWidget*>(&option)}) {
            setLook(widget, look);
            warm(*widget);
        }
    }

    void warm(QWidget& widget) {
        widget.ensurePolished();
        const QFont font = widget.font();
        if (fonts.contains(font.key()))
            return;
        fonts.insert(font.key());
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.drawText(canvas.rect(), Qt::TextWrapAnywhere, sampleText());
    }

    QTimer step;
    int position = 0;
    QImage canvas;
    QSet<QString> fonts;
};
} // namespace

void warmUpLooks() {
    new LookWarmUp(QCoreApplication::instance());
}
