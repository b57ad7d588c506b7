#include "frame/AppLook.h"

#include "platform/Bundle.h"
#include "platform/FontWarmUp.h"
#include "platform/OverlayScrollBarStyle.h"
#include "platform/StyleSheet.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

#include <memory>

namespace {
// Registers the font files of `folder` named in `files`, or all of them when `files` is empty.
void addFonts(const QString& folder, const QStringList& files = {}) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files)) {
        if (files.isEmpty() || files.contains(file))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    }
}

// The files of the first screens' faces that the system's font library does not list. Asking
// fills Qt's font database, which takes a while; any thread may ask.
QStringList missingFirstFonts() {
    // Each registered file costs start-up time: only the faces the first screens use, and only
    // those the system's font library does not list already (it lists the installed Roboto,
    // these very files, where its folder is among the system's fonts, as on Debian).
    const QStringList known = QFontDatabase::styles(QStringLiteral("Roboto"));
    QStringList missing;
    for (const QString& face :
         {QStringLiteral("Regular"), QStringLiteral("Medium"), QStringLiteral("Bold")})
        if (!known.contains(face))
            missing.append(QStringLiteral("Roboto-%1.ttf").arg(face));
    return missing;
}

void addFirstFonts(const QStringList& missing) {
    if (!missing.isEmpty())
        addFonts(QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF"), missing);
}

// Waits, at the first widget styled, for the faces asked for on the font thread, and registers
// the missing ones on this thread before any text is measured or drawn.
class FirstFontsWait final : public QObject {
public:
    FirstFontsWait(FontWarmUp& fonts, std::shared_ptr<const QStringList> missing)
        : QObject(QCoreApplication::instance()), fonts(fonts), missing(std::move(missing)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Polish) {
            QCoreApplication::instance()->removeEventFilter(this);
            fonts.wait();
            addFirstFonts(*missing);
            deleteLater();
        }
        return false;
    }

private:
    FontWarmUp& fonts;
    std::shared_ptr<const QStringList> missing;
};
} // namespace

void loadFirstFonts() {
    addFirstFonts(missingFirstFonts());
}

void loadFirstFontsBeside(FontWarmUp& fonts) {
    auto missing = std::make_shared<QStringList>();
    fonts.then([missing] { *missing = missingFirstFonts(); });
    new FirstFontsWait(fonts, missing);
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
