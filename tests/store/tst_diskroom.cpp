#include "platform/Database.h"
#include "store/ExamHolder.h"
#include "store/ProgressRecords.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <dlfcn.h>
#include <functional>
#include <sys/statvfs.h>
#include <unistd.h>

// The progress store where the file system's report of its free room is not the room it has:
// some network and quota file systems report none while writes succeed, and a progress file
// reached through a symbolic link has its log beside the file, not beside the link.
//
// This executable stands in for the C library's statvfs, to report the room a test sets, and
// counts the fdatasync calls made through it (SQLite's and the store's own).

namespace {

// The room statvfs reports while set; the file system's own otherwise.
std::function<quint64()> reportedRoom;
int syncs = 0;

template <class F> F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

QuestionWrapper question(int64_t id) {
    return {PracticeQuestion(id, "q", "1", "a", "b", "c", "d"),
            PracticeQuestionState(id, false, false, false, "en")};
}

qint64 sizeOf(const QString& path) {
    return QFileInfo(path).size();
}

} // namespace

extern "C" int statvfs(const char* path, struct statvfs* disk) {
    static const auto real = next<int (*)(const char*, struct statvfs*)>("statvfs");
    const int result = real(path, disk);
    if (result == 0 && reportedRoom) {
        disk->f_frsize = 4096;
        disk->f_bavail = reportedRoom() / 4096;
        disk->f_bfree = disk->f_bavail;
    }
    return result;
}

extern "C" int fdatasync(int fd) {
    static const auto real = next<int (*)(int)>("fdatasync");
    ++syncs;
    return real(fd);
}

class TestDiskRoom : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() {
        reportedRoom = nullptr;
        closeProgressQueue();
        environment.reset();
    }

    // A file system that reports no room while writes succeed costs one checkpoint, not one
    // per write.
    void reportOfNoRoomWhileWritesSucceed() {
        loadQuestionStates();
        reportedRoom = [] { return quint64(0); };
        syncs = 0;
        for (int i = 0; i < 90; ++i)
            QVERIFY(ExamHolder::AddToFavorites(question(501 + i % 10)));
        // A checkpoint syncs three times (the owner record's mark, the log, the file): one for the
        // report, and one or two every 100 log pages, never one a write.
        QVERIFY2(syncs <= 9, qPrintable(QString::number(syncs)));
    }

    // A progress file reached through a symbolic link: the room is weighed against the log beside
    // the file, which is emptied before it takes the room left; closing leaves nothing beside
    // the file or the link, and the link as it was.
    void symbolicLinkToTheProgressFile() {
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("progress.db"));
        const QString file = environment->progressDatabasePath();
        QVERIFY(QFile::link(target, file));
        const QString log = target + QStringLiteral("-wal");
        loadQuestionStates();
        // A disk with 64 KiB and four log frames' room beyond what the files take now.
        const qint64 capacity = sizeOf(target) + sizeOf(log) + 64 * 1024 + 4 * 4120;
        reportedRoom = [&] {
            return quint64(qMax<qint64>(0, capacity - sizeOf(target) - sizeOf(log)));
        };
        for (int i = 0; i < 20; ++i) {
            QVERIFY(ExamHolder::AddToFavorites(question(501 + i)));
            QVERIFY2(sizeOf(log) <= 32 + 5 * 4120, qPrintable(QString::number(sizeOf(log))));
        }
        closeProgressQueue();
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"progress.db"});
        QCOMPARE(QDir(environment->supportPath()).entryList(QDir::Files | QDir::System),
                 QStringList{"rok_exam_localdb"});
        QCOMPARE(QFileInfo(file).symLinkTarget(), target);
        QCOMPARE(loadQuestionStates().size(), 20);
    }
};

QTEST_GUILESS_MAIN(TestDiskRoom)
#include "tst_diskroom.moc"
