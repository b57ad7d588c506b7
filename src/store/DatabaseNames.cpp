#include "store/DatabaseNames.h"

#include "platform/Bundle.h"
#include "platform/Database.h"
#include "store/ContentSchema.h"
#include "store/SettingsKeys.h"

#include <QDir>

const QString dbName = QStringLiteral("rok_exam");
const QString dbExtension = QStringLiteral("db");
const QString localDbName = QStringLiteral("rok_exam_local");
const QString localDbExtension = QStringLiteral("db");
const QString questionTableEn = QLatin1String(ContentSchema::QuestionFields::tableEn);
const QString questionTableEs = QLatin1String(ContentSchema::QuestionFields::tableEs);
const QString trafficSignTableEn = QLatin1String(ContentSchema::SignFields::tableEn);
const QString trafficSignTableEs = QLatin1String(ContentSchema::SignFields::tableEs);
const QString stateTable = QLatin1String(ContentSchema::StateFields::table);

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

QString progressDatabaseLocation() {
    return QDir(applicationSupportLocation()).filePath(localDbName + localDbExtension);
}
