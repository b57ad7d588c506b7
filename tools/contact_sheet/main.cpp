#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// Renders every SVG of the given folders into one labelled grid, so the artwork can be
// reviewed at a glance: contact-sheet OUT.png [--columns N] [--tile PX] FOLDER...
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int columns = 10;
    int tile = 160;
    QStringList folders;
    QString out;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--columns") && i + 1 < args.size())
            columns = args.at(++i).toInt();
        else if (args.at(i) == QLatin1String("--tile") && i + 1 < args.size())
            tile = args.at(++i).toInt();
        else if (out.isEmpty())
            out = args.at(i);
        else
            folders << args.at(i);
    }
    if (out.isEmpty() || columns < 1 || tile < 32) {
        qCritical("usage: contact-sheet OUT.png [--columns N] [--tile PX] FOLDER...");
        return 2;
    }

    QFileInfoList files;
    for (const QString& folder : folders)
        files += QDir(folder).entryInfoList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);

    const int label = 34;
    const int pad = 8;
    const int rows = (int(files.size()) + columns - 1) / columns;
    QImage sheet(columns * tile, qMax(rows, 1) * (tile + label), QImage::Format_RGB32);
    sheet.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);

    int broken = 0;
    for (int i = 0; i < files.size(); ++i) {
        const QRect cell((i % columns) * tile, (i / columns) * (tile + label), tile, tile + label);
        const QRect box = QRect(cell.topLeft(), QSize(tile, tile)).adjusted(pad, pad, -pad, -pad);
        QSvgRenderer renderer(files.at(i).filePath());
        if (renderer.isValid()) {
            // Keep the sign's proportions inside the square tile.
            QSizeF size = renderer.defaultSize();
            size.scale(box.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), size);
            target.moveCenter(QRectF(box).center());
            renderer.render(&painter, target);
        } else {
            ++broken;
            painter.fillRect(box, Qt::magenta);
        }
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(2, tile, -2, 0),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                         files.at(i).completeBaseName());
    }
    painter.end();
    if (!sheet.save(out)) {
        qCritical("cannot write %s", qPrintable(out));
        return 1;
    }
    qInfo("%d images, %d not renderable, written to %s", int(files.size()), broken,
          qPrintable(out));
    return broken == 0 ? 0 : 1;
}
