#pragma once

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
