#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

Bundle& Bundle::main() {
    static Bundle bundle;
    return bundle;
}

QString Bundle::resourcePath() const {
    return overridePath.isEmpty() ? QCoreApplication::applicationDirPath() : overridePath;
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

QString applicationSupportDirectory() {
    const QString folder = supportOverride().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : supportOverride();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder;
}

void setApplicationSupportDirectory(const QString& folder) {
    supportOverride() = folder;
}
