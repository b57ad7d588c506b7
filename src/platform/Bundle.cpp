#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Bundle& Bundle::main() {
    static Bundle bundle;
    return bundle;
}

// Set by the build, so that they follow the install layout.
#ifndef PERMIT_INSTALLED_BUNDLE
#error "PERMIT_INSTALLED_BUNDLE (the installed resource folder relative to the executable) is unset"
#endif
#ifndef PERMIT_INSTALLED_MODULES
#error "PERMIT_INSTALLED_MODULES (the installed module folder relative to the executable) is unset"
#endif

QString Bundle::resourcePath() const {
    if (!overridePath.isEmpty())
        return overridePath;
    // Asked at every image looked up, also one already drawn: the folders beside the executable
    // are looked at once per executable folder, not at each question.
    struct Found {
        QString executableFolder;
        QString resources;
    };
    thread_local Found found;
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (found.resources.isEmpty() || found.executableFolder != executableFolder)
        found = {executableFolder, resourceFolderFor(executableFolder)};
    return found.resources;
}

QString Bundle::resourceFolderFor(const QString& executableFolder) {
    // Asked for every resource looked up: the installed folder is looked at once.
    const QFileInfo installed(QDir(executableFolder).filePath(installedLocation()));
    return installed.isDir() ? installed.canonicalFilePath() : executableFolder;
}

QString Bundle::installedLocation() {
    return QStringLiteral(PERMIT_INSTALLED_BUNDLE);
}

bool Bundle::isInstalledAt(const QString& executableFolder) {
    return QFileInfo(QDir(executableFolder).filePath(installedLocation())).isDir();
}

QString Bundle::moduleFolderFor(const QString& executableFolder) {
    if (!isInstalledAt(executableFolder))
        return executableFolder;
    return QDir::cleanPath(
        QDir(executableFolder).filePath(QStringLiteral(PERMIT_INSTALLED_MODULES)));
}

QString Bundle::modulePath() {
    return moduleFolderFor(QCoreApplication::applicationDirPath());
}

QString Bundle::path(const QString& name, const QString& type, const QString& subdirectory) const {
    QDir folder(resourcePath());
    if (!subdirectory.isEmpty() && !folder.cd(subdirectory))
        return {};
    const QString file = type.isEmpty() ? name : name + QLatin1Char('.') + type;
    const QFileInfo info(folder.filePath(file));
    return info.isFile() ? info.absoluteFilePath() : QString();
}

namespace {
QString& supportOverride() {
    static QString folder;
    return folder;
}
} // namespace

QString applicationSupportLocation() {
    return supportOverride().isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
               : supportOverride();
}

QString applicationSupportDirectory() {
    const QString folder = applicationSupportLocation();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

void setApplicationSupportDirectory(const QString& folder) {
    supportOverride() = folder;
}
