#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Renders the app icon into the PNG sizes of an icon theme:
// render-icon ICON.svg THEME_DIR NAME SIZE... writes THEME_DIR/<size>x<size>/apps/NAME.png.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        qCritical("usage: render-icon ICON.svg THEME_DIR NAME SIZE...");
        return 2;
    }
    QSvgRenderer renderer(args.at(0));
    if (!renderer.isValid()) {
        qCritical("render-icon: %s is not a readable SVG image", qPrintable(args.at(0)));
        return 1;
    }
    for (const QString& text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1) {
            qCritical("render-icon: %s is not a size in pixels", qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(1)).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, args.at(2));
        if (!QDir().mkpath(folder) || !image.save(file)) {
            qCritical("render-icon: cannot write %s", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
