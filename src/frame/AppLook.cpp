#include "frame/AppLook.h"

#include "platform/Bundle.h"
#include "platform/OverlayScrollBarStyle.h"
#include "platform/StyleSheet.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

namespace {
// Registers the font files of `folder` named in `files`, or all of them when `files` is empty.
void addFonts(const QString& folder, const QStringList& files = {}) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (files.isEmpty() || files.contains(file))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    }
}
} // namespace

void loadFirstFonts() {
    // Each registered file costs start-up time: only the faces the first screens use.
    addFonts(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"),
             {QStringLiteral("Roboto-Regular.ttf"), QStringLiteral("Roboto-Medium.ttf"),
              QStringLiteral("Roboto-Bold.ttf")});
}

void loadLaterFonts() {
    addFonts(QStringLiteral("/usr/share/fonts/truetype/roadgeek"));
}

void applyAppStyle(QApplication& app) {
    QApplication::setStyle(new OverlayScrollBarStyle);
    // The stylesheet reaches its images as url(images:name.svg).
    QDir::addSearchPath(QStringLiteral("images"),
                        QDir(Bundle::main().resourcePath()).filePath(QStringLiteral("images")));
    app.setStyleSheet(StyleSheet::load(Bundle::main().path(
        QStringLiteral("app"), QStringLiteral("qss"), QStringLiteral("style"))));
}
