#pragma once

#include "platform/Database.h"
#include "store/ProgressSchema.h"

#include <QtTest>

// Writes `text` to the file at `path`, creating its folders; a failed write fails the test.
inline void writeTestFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text) == text.size());
}

// While it lives, the content database in the bundle folder `bundlePath` is unreadable (not an
// SQLite file); the fixture database is put back when it ends.
class UnreadableContent {
public:
    explicit UnreadableContent(const QString& bundlePath)
        : path(bundlePath + QStringLiteral("/rok_exam.db")) {
        QFile::remove(path);
        writeTestFile(path, QByteArray(4096, 'x'));
    }
    ~UnreadableContent() {
        QFile::remove(path);
        QFile::copy(QStringLiteral(FIXTURE_DB), path);
    }
    UnreadableContent(const UnreadableContent&) = delete;
    UnreadableContent& operator=(const UnreadableContent&) = delete;

private:
    QString path;
};

// While it lives, every write to the progress table `table` (inserts and updates) fails with the
// cause "injected"; the file and what it holds stay as they are (the table is made, empty, when
// the file has none yet).
class FailingProgressWrites {
public:
    FailingProgressWrites(const QString& progressPath, const QString& table) : path(progressPath) {
        DatabaseQueue(path).write([&table](Database& db) {
            if (!db.tableExists(table))
                db.create(ProgressSchema::tableDefinition(table, ProgressSchema::columnsOf(table)));
            for (const char* event : {"INSERT", "UPDATE"})
                db.execute(QStringLiteral("CREATE TRIGGER fail_%1 BEFORE %1 ON %2 BEGIN SELECT "
                                          "RAISE(FAIL, 'injected'); END")
                               .arg(QLatin1String(event), Database::quoted(table)));
        });
    }
    ~FailingProgressWrites() {
        DatabaseQueue(path).write([](Database& db) {
            db.execute(QStringLiteral("DROP TRIGGER fail_INSERT"));
            db.execute(QStringLiteral("DROP TRIGGER fail_UPDATE"));
        });
    }
    FailingProgressWrites(const FailingProgressWrites&) = delete;
    FailingProgressWrites& operator=(const FailingProgressWrites&) = delete;

    // The two lines a failed write prints after its own text's line.
    static void expectFailure(const char* text) {
        QTest::ignoreMessage(QtInfoMsg, text);
        QTest::ignoreMessage(QtInfoMsg, "  cause: injected");
    }

private:
    QString path;
};
