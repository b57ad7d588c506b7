#include "UnreadableProgress.h"

#include "platform/Bundle.h"
#include "platform/Database.h"
#include "platform/Localizer.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtTest>

#include <sqlite3.h>

namespace {

const char* nameOf(Unreadable how) {
    switch (how) {
    case Unreadable::RandomBytes:
        return "random bytes";
    case Unreadable::Truncated:
        return "truncated";
    case Unreadable::Directory:
        return "a folder in its place";
    case Unreadable::SupportFolderIsAFile:
        return "its folder a file";
    }
    return "";
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts `bytes` at `path` as a new file renamed over the old one, as a copy or a restore does.
void replaceWith(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    QVERIFY(file.commit());
}

// A progress file as the app writes it, every table holding rows on pages of their own.
QByteArray wholeProgressFile() {
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("whole"));
    {
        DatabasePool pool(path);
        pool.write([](Database& db) {
            for (const char* table : {"question_en", "question_es"}) {
                db.execute(QStringLiteral("CREATE TABLE \"%1\" (\"questionId\", \"favorited\" "
                                          "BOOLEAN, \"practiced\" BOOLEAN, \"quiz\" BOOLEAN, "
                                          "\"locale\" TEXT, PRIMARY KEY (\"questionId\"))")
                               .arg(QLatin1String(table)));
            }
            for (const char* table : {"traffic_sign", "traffic_sign_es"}) {
                db.execute(QStringLiteral("CREATE TABLE \"%1\" (\"signId\", \"favorited\" "
                                          "BOOLEAN, \"locale\" TEXT, PRIMARY KEY (\"signId\"))")
                               .arg(QLatin1String(table)));
            }
            for (int id = 1; id <= 400; ++id) {
                for (const char* table : {"question_en", "question_es"})
                    db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, 1, 1, 0, 'en')")
                                   .arg(QLatin1String(table)),
                               {id});
                for (const char* table : {"traffic_sign", "traffic_sign_es"})
                    db.execute(QStringLiteral("INSERT INTO %1 VALUES (?, 1, 'en')")
                                   .arg(QLatin1String(table)),
                               {id});
            }
        });
    }
    return contents(path);
}

// Copies the write-ahead log of the database at `path` into the file, so that the file's bytes
// hold every change.
void checkpoint(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        // A read first opens the log.
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        QCOMPARE(
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr),
            SQLITE_OK);
    }
    sqlite3_close(db);
}

void removeLog(const QString& file) {
    QFile::remove(file + QStringLiteral("-wal"));
    QFile::remove(file + QStringLiteral("-shm"));
}

} // namespace

QList<std::pair<QString, Unreadable>> unreadableWays() {
    QList<std::pair<QString, Unreadable>> ways;
    for (Unreadable how : {Unreadable::RandomBytes, Unreadable::Truncated, Unreadable::Directory,
                           Unreadable::SupportFolderIsAFile})
        ways.append({QString::fromLatin1(nameOf(how)), how});
    return ways;
}

UnreadableProgress::UnreadableProgress(const QString& supportPath, Unreadable how)
    : support(supportPath), file(supportPath + QStringLiteral("/rok_exam_localdb")), how(how) {
    hadFile = QFileInfo(file).isFile();
    if (hadFile)
        checkpoint(file);
    before = contents(file);
    switch (how) {
    case Unreadable::RandomBytes:
        damage.resize(20000);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(damage.data()), damage.size() / 4);
        replaceWith(file, damage);
        break;
    case Unreadable::Truncated:
        // A progress file cut inside its second page: the tables' pages are gone.
        damage = wholeProgressFile().left(6000);
        replaceWith(file, damage);
        break;
    case Unreadable::Directory:
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file));
        break;
    case Unreadable::SupportFolderIsAFile:
        damage = "not a folder";
        replaceWith(support + QStringLiteral("/blocker"), damage);
        setApplicationSupportDirectory(support + QStringLiteral("/blocker"));
        break;
    }
    removeLog(file);
}

UnreadableProgress::~UnreadableProgress() {
    repair();
}

bool UnreadableProgress::leftAsItWas() const {
    switch (how) {
    case Unreadable::RandomBytes:
    case Unreadable::Truncated:
        return contents(file) == damage && !QFileInfo::exists(file + QStringLiteral("-wal"));
    case Unreadable::Directory:
        return QFileInfo(file).isDir() && QDir(file).isEmpty();
    case Unreadable::SupportFolderIsAFile:
        return contents(support + QStringLiteral("/blocker")) == damage;
    }
    return false;
}

void UnreadableProgress::repair() {
    if (repaired)
        return;
    repaired = true;
    switch (how) {
    case Unreadable::RandomBytes:
    case Unreadable::Truncated:
        QFile::remove(file);
        break;
    case Unreadable::Directory:
        QDir(file).removeRecursively();
        break;
    case Unreadable::SupportFolderIsAFile:
        QFile::remove(support + QStringLiteral("/blocker"));
        setApplicationSupportDirectory(support);
        break;
    }
    removeLog(file);
    if (hadFile)
        replaceWith(file, before);
}

void verifyUnreadableNotice(QWidget* screen, const char* backName) {
    QVERIFY(screen);
    auto* notice = screen->findChild<QWidget*>(QStringLiteral("unreadableProgress"));
    QVERIFY2(notice, "no notice");
    QTRY_VERIFY(notice->isVisible());
    const auto* title = notice->findChild<QLabel*>(QStringLiteral("unreadableProgressTitle"));
    const auto* text = notice->findChild<QLabel*>(QStringLiteral("unreadableProgressText"));
    QVERIFY(title && text);
    QCOMPARE(title->text(), L("progress_unreadable_title"));
    QCOMPARE(text->text(), L("progress_unreadable_text"));
    QVERIFY(title->text() != QLatin1String("progress_unreadable_title")); // a text was found
    const QRect window = screen->window()->rect();
    for (const QWidget* shown :
         {static_cast<const QWidget*>(title), static_cast<const QWidget*>(text)}) {
        const QRect area(shown->mapTo(screen->window(), QPoint(0, 0)), shown->size());
        QVERIFY2(window.contains(area) && area.height() > 0, qPrintable(shown->objectName()));
    }
    auto* back = screen->findChild<QWidget*>(QString::fromLatin1(backName));
    QVERIFY2(back, backName);
    QVERIFY(back->isVisible());
    const QRect backArea(back->mapTo(screen->window(), QPoint(0, 0)), back->size());
    QVERIFY(window.contains(backArea));
}
