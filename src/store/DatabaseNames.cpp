#include "store/DatabaseNames.h"

#include "platform/Bundle.h"
#include "platform/Database.h"
#include "store/SettingsKeys.h"

#include <QDir>

const QString dbName = QStringLiteral("rok_exam");
const QString dbExtension = QStringLiteral("db");
const QString localDbName = QStringLiteral("rok_exam_local");
const QString localDbExtension = QStringLiteral("db");
const QString questionTableEn = QStringLiteral("question_en");
const QString questionTableEs = QStringLiteral("question_es");
const QString trafficSignTableEn = QStringLiteral("traffic_sign");
const QString trafficSignTableEs = QStringLiteral("traffic_sign_es");
const QString stateTable = QStringLiteral("exam");

namespace {
bool spanish() {
    return languageSelectedKey().value() == QLatin1String("es");
}
} // namespace

QString questionTableName() {
    return spanish() ? questionTableEs : questionTableEn;
}

QString trafficSignTableName() {
    return spanish() ? trafficSignTableEs : trafficSignTableEn;
}

QString contentDatabasePath() {
    const QString path = Bundle::main().path(dbName, dbExtension);
    if (path.isEmpty())
        qFatal("The content database %s.%s is missing from %s", qPrintable(dbName),
               qPrintable(dbExtension), qPrintable(Bundle::main().resourcePath()));
    return path;
}

QString progressDatabasePath() {
    const QString folder = applicationSupportDirectory();
    if (folder.isEmpty())
        throw DatabaseError("the application-support folder cannot be created");
    return QDir(folder).filePath(localDbName + localDbExtension);
}
