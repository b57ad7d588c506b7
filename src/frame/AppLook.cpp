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
    // Each registered file costs start-up time: only the faces the first screens use, and only
    // those the system's font library does not list already (it lists the installed Roboto,
    // these very files, where its folder is among the system's fonts, as on Debian).
    const QStringList known = QFontDatabase::styles(QStringLiteral("Roboto"));
    QStringList missing;
    for (const QString& face :
         {QStringLiteral("Regular"), QStringLiteral("Medium"), QStringLiteral("Bold")})
        if (!known.contains(face))
            missing.append(QStringLiteral("Roboto-%1.ttf").arg(face));
    if (!missing.isEmpty())
        addFonts(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"), missing);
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
