#include "TestEnvironment.h"

#include "platform/Bundle.h"
#include "platform/Localizer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

TestEnvironment::TestEnvironment() {
    QStandardPaths::setTestModeEnabled(true);
    if (!bundle.isValid() || !support.isValid() ||
        !QFile::copy(QStringLiteral(FIXTURE_DB), bundle.filePath(QStringLiteral("rok_exam.db"))))
        qFatal("TestEnvironment: cannot prepare temporary folders with %s", FIXTURE_DB);
    QFile::setPermissions(bundle.filePath(QStringLiteral("rok_exam.db")),
                          QFile::ReadOwner | QFile::WriteOwner);
    Bundle::main().setResourcePath(bundle.path());
    setApplicationSupportDirectory(support.path());
    reset();
}

TestEnvironment::~TestEnvironment() {
    Bundle::main().setResourcePath({});
    setApplicationSupportDirectory({});
    QSettings().clear();
    Localizer::reload();
}

void TestEnvironment::reset() {
    QSettings().clear();
    QDir(support.path()).removeRecursively();
    QDir().mkpath(support.path());
    Localizer::reload();
}

void TestEnvironment::linkBundleResources() {
    const QDir built(QStringLiteral(BUNDLE_RESOURCES_DIR));
    for (const QString& name : QStringList{"images", "i18n", "style", "sounds", "colors.json"}) {
        if (built.exists(name))
            QFile::link(built.filePath(name), bundle.filePath(name));
    }
    Localizer::reload();
}

void TestEnvironment::useBuiltBundle() {
    Bundle::main().setResourcePath(QStringLiteral(BUNDLE_RESOURCES_DIR));
    Localizer::reload();
}

void TestEnvironment::useFixtureBundle() {
    Bundle::main().setResourcePath(bundle.path());
    Localizer::reload();
}

QString TestEnvironment::progressDatabasePath() const {
    return support.filePath(QStringLiteral("rok_exam_localdb"));
}
