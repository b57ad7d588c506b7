#pragma once

#include <QtTest>

// Writes `text` to the file at `path`, creating its folders; a failed write fails the test.
inline void writeTestFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(text) == text.size());
}
