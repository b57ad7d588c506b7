#include "platform/Modules.h"

#include "platform/Bundle.h"

#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QMutex>
#include <QSet>
#include <QThreadPool>

std::vector<QFunctionPointer> Modules::load(const QString& what, const QString& folder,
                                            const char* name,
                                            std::initializer_list<const char*> symbols) {
    QLibrary library(QDir(folder).filePath(QLatin1String(name)));
    if (!library.load()) {
        qCritical().noquote() << QStringLiteral("The %1 module %2 cannot be loaded: %3")
                                     .arg(what, QLatin1String(name), library.errorString());
        return {};
    }
    std::vector<QFunctionPointer> found;
    for (const char* symbol : symbols) {
        const QFunctionPointer entry = library.resolve(symbol);
        if (!entry) {
            qCritical().noquote() << QStringLiteral("The %1 module %2 lacks its entry point %3")
                                         .arg(what, library.fileName(), QLatin1String(symbol));
            return {};
        }
        found.push_back(entry);
    }
    return found;
}

std::vector<QFunctionPointer> Modules::load(const QString& what, const char* name,
                                            std::initializer_list<const char*> symbols) {
    return load(what, Bundle::modulePath(), name, symbols);
}

void Modules::loadAhead(const char* name) {
    static QMutex mutex;
    static QSet<QByteArray> asked;
    {
        const QMutexLocker locker(&mutex);
        if (asked.contains(name))
            return;
        asked.insert(name);
    }
    const QString path = QDir(Bundle::modulePath()).filePath(QLatin1String(name));
    // The library stays loaded when the QLibrary goes: the later load() shares it.
    QThreadPool::globalInstance()->start([path] { QLibrary(path).load(); });
}
