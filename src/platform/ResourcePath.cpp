#include "platform/ResourcePath.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& root() {
    static QString value;
    return value;
}
} // namespace

QString resourcePath(const QString& relative) {
    const QString base = root().isEmpty() ? QCoreApplication::applicationDirPath() : root();
    return QDir(base).filePath(relative);
}

void setResourceRoot(const QString& directory) {
    root() = directory;
}
