#include "platform/Bundle.h"
#include "platform/TerminationSignals.h"
#include "store/ContentRecords.h"
#include "store/DatabaseNames.h"
#include "store/ExamHolder.h"
#include "store/FavoritesHolder.h"
#include "store/SettingsKeys.h"

#include "SmallDisk.h"
#include "TestEnvironment.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// The store under failures: damaged, read-only or unreachable progress files, writes that fail
// half-way, a process killed while writing, and a missing content database. The progress file must
// survive all of them as it was, and the process must either go on or end with a clear message.
//
// Some cases run in a child process: this executable started again with "--child <mode> ...".

namespace {

// A store operation and the text it prints when the progress file cannot be used.
struct Operation {
    const char* name;
    QString text;
    std::function<void()> run;
};

QuestionWrapper question(int64_t id) {
    return {PracticeQuestion(id, "q", "1", "a", "b", "c", "d"),
            PracticeQuestionState(id, false, false, false, "en")};
}

QList<Operation> progressOperations() {
    return {
        {"dashboard", "setupExamDashboardData:Issue with db",
         [] { ExamHolder().setupExamDashboardData(); }},
        {"favourite signs", "FavoritesHolder:fetchFavoriteSigns: Issue with db",
         [] { FavoritesHolder().fetchFavoriteSigns(); }},
        {"favourite question", "AddToFavorites: Issue with db",
         [] { ExamHolder::AddToFavorites(question(501)); }},
        {"practised", "addQuestionToPracticeList: Issue with db",
         [] { ExamHolder::addQuestionToPracticeList(question(501)); }},
        {"quiz answer", "AddToFavorites: Issue with db",
         [] { ExamHolder::recordQuizAnswer(question(501), false); }},
        {"favourite sign", "FavoritesHolder:insertOrUpdateQuestion: Issue with db",
         [] { FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", "")); }},
    };
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct Flags final : Record {
    explicit Flags(const Row& row)
        : id(row.integer("questionId")), favorited(row.boolean("favorited")),
          practiced(row.boolean("practiced")) {}
    void encode(ColumnValues&) const override {}
    int64_t id;
    bool favorited;
    bool practiced;
};

struct Check final : Record {
    explicit Check(const Row& row) : result(row.text("integrity_check")) {}
    void encode(ColumnValues&) const override {}
    QString result;
};

// The pages a database file holds (4 KiB each), or the pages of the frames of a write-ahead log.
QSet<QByteArray> pagesOf(const QByteArray& file, bool log = false) {
    constexpr qsizetype page = 4096;
    const qsizetype header = log ? 32 : 0;
    const qsizetype frameHeader = log ? 24 : 0;
    QSet<QByteArray> pages;
    for (qsizetype at = header; at + frameHeader + page <= file.size(); at += frameHeader + page)
        pages.insert(file.mid(at + frameHeader, page));
    return pages;
}

QString integrityOf(const QString& path) {
    DatabaseQueue progress(path, DatabaseQueue::Mode::ReadOnly);
    const QList<Check> checks =
        progress.read([](Database& db) { return db.fetchAll<Check>("PRAGMA integrity_check"); });
    return checks.size() == 1 ? checks.first().result
                              : QStringLiteral("%1 lines").arg(checks.size());
}

// The rows of a progress table as "id:favorited" in id order; "no table" without the table.
QStringList favoritesIn(const QString& path, const QString& table) {
    DatabaseQueue progress(path, DatabaseQueue::Mode::ReadOnly);
    return progress.read([&table](Database& db) {
        if (!db.tableExists(table))
            return QStringList{"no table"};
        QStringList rows;
        db.forEachRow("SELECT * FROM " + Database::quoted(table) + " ORDER BY 1", {},
                      [&rows](const Row& row) {
                          const QString id = row.identity().section(' ', 1);
                          rows << id + ':' + QString::number(row.integer("favorited"));
                      });
        return rows;
    });
}

// Copies the log of the file into the file and cuts the log to nothing, through a connection of
// the test's own.
void checkpoint(const QString& path) {
    SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE)
        .exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

// How another program's database comes in place of the progress file.
enum class Arrival { CopiedOver, RenamedOver, AtStart };

enum class Swap {
    None,
    OtherFileRenamedOver,
    OtherFileCopiedOver, // written into the file itself, as `cp backup.db rok_exam_localdb` does
    RenamedAwayAndCopied,
    RemovedAndRestored,
    JunkRenamedIn
};

ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(qPrintable(path), &info) == 0 ? info.st_ino : 0;
}

// A progress file of another learner at `path`: question 9 favourite.
void otherLearnersFile(const QString& path) {
    DatabasePool other(path);
    other.write([](Database& db) {
        db.create(defineQuestionStateTable(QStringLiteral("question_en")));
        db.execute("INSERT INTO question_en VALUES (9, 1, 0, 0, 'en')");
    });
}

// Puts another file in place of the progress file `file` as `swap` says; a restore puts `backup`
// back. False when the file system refused.
bool swapFile(Swap swap, const QString& file, const QByteArray& backup) {
    const QString beside = file + QStringLiteral(".other");
    switch (swap) {
    case Swap::None:
        return true;
    case Swap::OtherFileRenamedOver:
        otherLearnersFile(beside);
        return ::rename(qPrintable(beside), qPrintable(file)) == 0;
    case Swap::OtherFileCopiedOver: {
        otherLearnersFile(beside);
        const ino_t inode = inodeOf(file);
        return writeFile(file, contents(beside)) && inodeOf(file) == inode;
    }
    case Swap::RenamedAwayAndCopied:
        return ::rename(qPrintable(file), qPrintable(beside)) == 0 && QFile::copy(beside, file);
    case Swap::RemovedAndRestored:
        return QFile::remove(file) && writeFile(file, backup);
    case Swap::JunkRenamedIn: {
        QByteArray junk;
        for (int i = 0; i < 16 * 1024; ++i)
            junk.append(char((i * 131) % 256));
        return writeFile(beside, junk) && ::rename(qPrintable(beside), qPrintable(file)) == 0;
    }
    }
    return false;
}

QList<Flags> storedFlags(const QString& path) {
    DatabaseQueue progress(path, DatabaseQueue::Mode::ReadOnly);
    return progress.read([](Database& db) {
        return db.fetchAll<Flags>(QStringLiteral("SELECT * FROM question_en ORDER BY questionId"));
    });
}

// Child: marks questions 1, 2, 3 ... as practised, one write each, and prints each id once its
// write has returned. Bounded, so that it ends even when nobody kills it.
int writeLoop(const QString& support) {
    setApplicationSupportDirectory(support);
    const int64_t first = loadQuestionStates().size() + 1;
    for (int64_t id = first; id < first + 100000; ++id) {
        writeQuestionState(id, [](PracticeQuestionState& s) { s.practiced = true; });
        printf("%lld\n", static_cast<long long>(id));
        fflush(stdout);
    }
    return 0;
}

// Child: a running app that has just stored two hearts (sign 3, question 501) and now idles,
// printing "written". With an event loop it waits for a line on its input before it runs the loop,
// which it ends as the app does: a request to end quits the loop, and the store is closed.
// Without one, it waits on its input until it is killed.
int idleWriter(const QString& support, bool eventLoop) {
    setApplicationSupportDirectory(support);
    loadSignStates(QStringLiteral("traffic_sign"));
    if (!FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", "")) ||
        !ExamHolder::AddToFavorites(question(501)))
        return 3;
    if (eventLoop)
        quitOnTerminationSignals();
    printf("written\n");
    fflush(stdout);
    getchar();
    if (!eventLoop)
        return 0;
    const int code = QCoreApplication::exec();
    closeProgressQueue();
    printf("closed\n");
    return code;
}

// Child: runs every progress operation, as an unprivileged user when started as root (for whom
// file modes stop nothing). Exits 77 when the user cannot be changed.
int operationsAsUser(const QString& support, const QString& bundle) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 77;
    setApplicationSupportDirectory(support);
    Bundle::main().setResourcePath(bundle);
    for (const Operation& operation : progressOperations())
        operation.run();
    return 0;
}

// Child, before anything else runs: a mount namespace of its own with a tmpfs of 96 KiB at
// `folder`, seen by this process alone. False when the system allows neither.
bool mountSmallDisk(const char* folder) {
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    return ::mount("tmpfs", folder, "tmpfs", 0, "size=96k") == 0;
}

// Child: a fresh progress file on the small disk mounted at `support`; flips sign 1's mark `count`
// times and prints how many flips failed, the mark stored at the end, and the file's integrity.
int smallDiskWrites(const QString& support, int count) {
    setApplicationSupportDirectory(support);
    loadSignStates(QStringLiteral("traffic_sign"));
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        if (!FavoritesHolder::insertOrUpdateQuestion(TrafficSign(1, "", "", "")))
            ++failed;
    }
    const QList<TrafficSignState> stored = loadSignStates(QStringLiteral("traffic_sign"));
    const QString path = progressDatabasePath();
    printf("failed %d, favourite %d, %s\n", failed,
           stored.size() == 1 ? int(stored.first().favorited) : -1, qPrintable(integrityOf(path)));
    return 0;
}

// Child: a progress file on the small disk mounted at `support` with sign 1 a favourite, closed
// (as at quitting), then the disk filled up to `freeKiB` KiB left; flips sign 1's mark once more,
// as after a new start (a failure prints its cause), and prints "stored" or "refused" and then
// the progress files in the folder, one a line.
int fullDiskWrite(const QString& support, int freeKiB) {
    setApplicationSupportDirectory(support);
    loadSignStates(QStringLiteral("traffic_sign"));
    FavoritesHolder::insertOrUpdateQuestion(TrafficSign(1, "", "", ""));
    closeProgressQueue();
    QFile filler(QDir(support).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 3;
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
    filler.resize(qMax<qint64>(0, filler.size() - qint64(freeKiB) * 1024));
    filler.close();
    const bool stored =
        FavoritesHolder::insertOrUpdateQuestion(TrafficSign(1, "", "", "")).has_value();
    printf("%s\n", stored ? "stored" : "refused");
    for (const QString& name : QDir(support).entryList({"rok_exam_localdb*"}, QDir::Files))
        printf("%s\n", qPrintable(name));
    return 0;
}

// Child: asks for the content database, which is missing from `bundle`.
int contentPath(const QString& bundle) {
    Bundle::main().setResourcePath(bundle);
    fetchStates();
    return 0;
}

// Child: reads the questions of a content database in `bundle` that lacks a column.
int damagedContent(const QString& bundle) {
    Bundle::main().setResourcePath(bundle);
    fetchQuestions();
    return 0;
}

int runChild(int argc, char* argv[]) {
    // Namespaces are changed only while the process has a single thread.
    if (argc > 3 && (qstrcmp(argv[2], "small-disk") == 0 || qstrcmp(argv[2], "full-disk") == 0) &&
        !mountSmallDisk(argv[3]))
        return 77;
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments().mid(2);
    if (arguments.value(0) == QLatin1String("idle-writer"))
        return idleWriter(arguments.value(1), arguments.value(2) == QLatin1String("loop"));
    if (arguments.value(0) == QLatin1String("write-loop"))
        return writeLoop(arguments.value(1));
    if (arguments.value(0) == QLatin1String("operations"))
        return operationsAsUser(arguments.value(1), arguments.value(2));
    if (arguments.value(0) == QLatin1String("content-path"))
        return contentPath(arguments.value(1));
    if (arguments.value(0) == QLatin1String("full-disk"))
        return fullDiskWrite(arguments.value(1), arguments.value(2).toInt());
    if (arguments.value(0) == QLatin1String("small-disk"))
        return smallDiskWrites(arguments.value(1), arguments.value(2).toInt());
    if (arguments.value(0) == QLatin1String("damaged-content"))
        return damagedContent(arguments.value(1));
    return 2;
}

} // namespace

Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Swap)
Q_DECLARE_METATYPE(Arrival)

class TestReliability : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

    void operationRows() {
        QTest::addColumn<Operation>("operation");
        for (const Operation& operation : progressOperations())
            QTest::newRow(operation.name) << operation;
    }

    // Puts a progress file with question 7 favourite (not practised) in place.
    void committedProgress() {
        loadQuestionStates();
        ExamHolder::AddToFavorites(question(7));
    }

    static std::unique_ptr<QProcess> startChild(const QStringList& arguments) {
        auto child = std::make_unique<QProcess>();
        child->start(QCoreApplication::applicationFilePath(), QStringList{"--child"} + arguments);
        return child;
    }

private slots:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    void garbageProgressFileIsLeftAsItWas_data() { operationRows(); }
    void garbageProgressFileIsLeftAsItWas() {
        QFETCH(Operation, operation);
        // A database header over garbage pages.
        QByteArray garbage("SQLite format 3");
        for (int i = 0; i < 8192; ++i)
            garbage.append(char((i * 7919) % 251));
        QVERIFY(writeFile(environment->progressDatabasePath(), garbage));
        QTest::ignoreMessage(QtInfoMsg, qPrintable(operation.text));
        operation.run();
        QCOMPARE(contents(environment->progressDatabasePath()), garbage);
        QCOMPARE(QDir(environment->supportPath()).entryList(QDir::Files),
                 QStringList{"rok_exam_localdb"});
    }

    void unreachableSupportFolder_data() { operationRows(); }
    void unreachableSupportFolder() {
        QFETCH(Operation, operation);
        // A file stands where the application-support folder should be made.
        const QString blocker = environment->supportPath() + QStringLiteral("/blocker");
        QVERIFY(writeFile(blocker, "mine"));
        setApplicationSupportDirectory(blocker);
        QVERIFY(applicationSupportDirectory().isEmpty());
        QTest::ignoreMessage(QtInfoMsg, qPrintable(operation.text));
        operation.run();
        QCOMPARE(contents(blocker), QByteArray("mine"));
    }

    void readOnlyProgressFileIsLeftAsItWas() {
        committedProgress();
        const QString file = environment->progressDatabasePath();
        const QByteArray before = contents(file);
        QVERIFY(!before.isEmpty());
        const auto all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        // The unprivileged child reaches the folders but may write neither file nor folder.
        QVERIFY(QFile::setPermissions(environment->bundlePath(), all | exec));
        QVERIFY(QFile::setPermissions(environment->bundlePath() + "/rok_exam.db", all));
        QVERIFY(QFile::setPermissions(file, all));
        QVERIFY(QFile::setPermissions(environment->supportPath(), all | exec));
        const auto child(
            startChild({"operations", environment->supportPath(), environment->bundlePath()}));
        QVERIFY(child->waitForFinished(10000));
        QFile::setPermissions(environment->supportPath(), all | exec | QFile::WriteOwner);
        if (child->exitCode() == 77)
            QSKIP("cannot run the child as an unprivileged user");
        const QString printed = QString::fromUtf8(child->readAllStandardError());
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
        for (const char* text :
             {"AddToFavorites: Issue with db", "addQuestionToPracticeList: Issue with db",
              "FavoritesHolder:insertOrUpdateQuestion: Issue with db"})
            QVERIFY2(printed.contains(text), qPrintable(printed));
        QCOMPARE(contents(file), before);
    }

    // A write that fails after it changed the row (a trigger fails the statement but keeps its
    // change) is rolled back as a whole: the last committed state stays.
    void failedWriteLeavesTheCommittedState_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("questionId");
        QTest::newRow("update of a found row") << "AFTER UPDATE" << 7;
        QTest::newRow("insert of a new row") << "AFTER INSERT" << 8;
    }
    void failedWriteLeavesTheCommittedState() {
        QFETCH(QString, trigger);
        QFETCH(int, questionId);
        committedProgress();
        openProgressQueue()->write([&](Database& db) {
            db.execute("CREATE TRIGGER fail " + trigger +
                       " ON question_en BEGIN SELECT RAISE(FAIL, 'injected'); END");
        });
        QTest::ignoreMessage(QtInfoMsg, "addQuestionToPracticeList: Issue with db");
        ExamHolder::addQuestionToPracticeList(question(questionId));
        const QList<Flags> rows = storedFlags(environment->progressDatabasePath());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().id, 7);
        QVERIFY(rows.first().favorited);
        QVERIFY(!rows.first().practiced);
    }

    // Another connection (a second window of the app) is in the middle of a write: the
    // learner's change waits for it instead of failing.
    void writeWaitsForAnotherWriter() {
        committedProgress();
        std::promise<void> locked;
        std::thread other([&locked, path = environment->progressDatabasePath()] {
            DatabaseQueue(path).write([&locked](Database&) {
                locked.set_value();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            });
        });
        locked.get_future().wait();
        ExamHolder::addQuestionToPracticeList(question(7));
        other.join();
        const QList<Flags> rows = storedFlags(environment->progressDatabasePath());
        QVERIFY(rows.first().practiced);
    }

    // Kills a writing process three times; each time the file is intact and holds every write
    // the child reported done, and the next child writes on from there.
    void killedWriterLeavesAnIntactFile() {
        loadQuestionStates();
        const QString file = environment->progressDatabasePath();
        QSet<int64_t> reported;
        for (int round = 0; round < 3; ++round) {
            const auto child(startChild({"write-loop", environment->supportPath()}));
            QByteArray output;
            QElapsedTimer clock;
            clock.start();
            // A write takes a few milliseconds, mostly syncing: a kill lands inside one.
            while (output.count('\n') < 5 + 5 * round && clock.elapsed() < 5000 &&
                   child->state() != QProcess::NotRunning) {
                child->waitForReadyRead(100);
                output += child->readAllStandardOutput();
            }
            ::kill(pid_t(child->processId()), SIGKILL);
            QVERIFY(child->waitForFinished(5000));
            QCOMPARE(child->exitStatus(), QProcess::CrashExit);
            output += child->readAllStandardOutput();
            for (const QByteArray& line : output.split('\n')) {
                if (!line.isEmpty())
                    reported.insert(line.toLongLong());
            }
            QVERIFY(!reported.isEmpty());

            DatabaseQueue progress(file);
            const QList<Check> checks = progress.read(
                [](Database& db) { return db.fetchAll<Check>("PRAGMA integrity_check"); });
            QCOMPARE(checks.size(), 1);
            QCOMPARE(checks.first().result, QStringLiteral("ok"));
        }
        QSet<int64_t> stored;
        for (const Flags& row : storedFlags(file)) {
            QVERIFY(row.practiced);
            stored.insert(row.id);
        }
        QVERIFY(stored.contains(reported));
    }

    // The progress file is replaced while the store has it open (a backup restored, a sync tool,
    // a copy put in place). What was acknowledged stays with the file it was written to; the file
    // now at the path is opened afresh and receives nothing of the old one; a file that is no
    // database is left as it is.
    void replacedProgressFile_data() {
        QTest::addColumn<Swap>("swap");
        QTest::newRow("another learner's file renamed over it") << Swap::OtherFileRenamedOver;
        QTest::newRow("another learner's file copied over it") << Swap::OtherFileCopiedOver;
        QTest::newRow("renamed away, a copy put in its place") << Swap::RenamedAwayAndCopied;
        QTest::newRow("16 KiB of junk renamed in") << Swap::JunkRenamedIn;
    }
    void replacedProgressFile() {
        QFETCH(Swap, swap);
        const QString file = environment->progressDatabasePath();
        const QString beside = file + QStringLiteral(".other");
        // Question 7 is a favourite in the file itself; sign 3 only in its log, acknowledged.
        committedProgress();
        openProgressQueue()->write(
            [](Database& db) { db.create(defineSignStateTable(QStringLiteral("traffic_sign"))); });
        checkpoint(file);
        QVERIFY(FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", "")));
        const QSet<QByteArray> oldLog = pagesOf(contents(file + QStringLiteral("-wal")), true);
        QVERIFY(!oldLog.isEmpty());

        QVERIFY(swapFile(swap, file, {}));
        const QByteArray replacement = contents(file);

        // A heart tapped in practice.
        if (swap == Swap::JunkRenamedIn) {
            QTest::ignoreMessage(QtInfoMsg, "AddToFavorites: Issue with db");
            QTest::ignoreMessage(QtInfoMsg, "  cause: file is not a database");
        }
        QCOMPARE(ExamHolder::AddToFavorites(question(501)).has_value(),
                 swap != Swap::JunkRenamedIn);
        // The store lets go of the file, as at quitting.
        QTemporaryDir elsewhere;
        setApplicationSupportDirectory(elsewhere.path());
        loadQuestionStates();

        if (swap == Swap::JunkRenamedIn) {
            QCOMPARE(contents(file), replacement);
            QCOMPARE(QDir(environment->supportPath()).entryList(QDir::Files),
                     QStringList{"rok_exam_localdb"});
            return;
        }
        QCOMPARE(QDir(environment->supportPath()).entryList(QDir::Files).filter("localdb-"),
                 QStringList());
        QCOMPARE(integrityOf(file), QStringLiteral("ok"));
        QVERIFY(!pagesOf(contents(file)).intersects(oldLog - pagesOf(replacement)));
        if (swap == Swap::OtherFileRenamedOver || swap == Swap::OtherFileCopiedOver) {
            QCOMPARE(favoritesIn(file, "question_en"), (QStringList{"9:1", "501:1"}));
            QCOMPARE(favoritesIn(file, "traffic_sign"), QStringList{"no table"});
        } else {
            QCOMPARE(favoritesIn(file, "question_en"), (QStringList{"7:1", "501:1"}));
            QCOMPARE(favoritesIn(file, "traffic_sign"), QStringList());
            QCOMPARE(integrityOf(beside), QStringLiteral("ok"));
            QCOMPARE(favoritesIn(beside, "question_en"), QStringList{"7:1"});
            QCOMPARE(favoritesIn(beside, "traffic_sign"), QStringList{"3:1"});
        }
    }

    // Another program's database put in place of the progress file, while the store has the
    // progress file open or before it starts: every load reads it as holding no progress, every
    // change fails with its cause, and the file keeps every byte (its journal mode too); nothing
    // of the store's is left beside it.
    void anotherProgramsDatabaseKeepsItsBytes_data() {
        QTest::addColumn<Arrival>("arrival");
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("logMode");
        QTest::newRow("copied over the open file, no version") << Arrival::CopiedOver << 0 << false;
        QTest::newRow("renamed over the open file, version 1")
            << Arrival::RenamedOver << 1 << false;
        QTest::newRow("there at the start, version 1") << Arrival::AtStart << 1 << false;
        QTest::newRow("there at the start, write-ahead log mode") << Arrival::AtStart << 0 << true;
    }
    void anotherProgramsDatabaseKeepsItsBytes() {
        QFETCH(Arrival, arrival);
        QFETCH(int, version);
        QFETCH(bool, logMode);
        const QString file = environment->progressDatabasePath();
        const QString beside = QDir(environment->supportPath()).filePath("notes.db");
        {
            SQLite::Database other(beside.toStdString(),
                                   SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            if (logMode)
                other.exec("PRAGMA journal_mode = WAL");
            other.exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)");
            other.exec("INSERT INTO notes VALUES (1, 'pick up groceries')");
            other.exec("PRAGMA user_version = " + std::to_string(version));
        }
        const QByteArray foreign = contents(beside);
        if (arrival == Arrival::AtStart) {
            QVERIFY(::rename(qPrintable(beside), qPrintable(file)) == 0);
        } else {
            committedProgress();
            QVERIFY(ExamHolder::AddToFavorites(question(501)));
            if (arrival == Arrival::CopiedOver) {
                const ino_t inode = inodeOf(file);
                QVERIFY(writeFile(file, foreign) && inodeOf(file) == inode);
                QVERIFY(QFile::remove(beside));
            } else {
                QVERIFY(::rename(qPrintable(beside), qPrintable(file)) == 0);
            }
        }

        QCOMPARE(loadQuestionStates().size(), 0);
        QTest::ignoreMessage(QtInfoMsg, "AddToFavorites: Issue with db");
        QTest::ignoreMessage(QtInfoMsg, "  cause: the file in place of the progress file holds no "
                                        "progress of this app; it is left as it is");
        QCOMPARE(ExamHolder::AddToFavorites(question(501)), std::nullopt);
        closeProgressQueue();
        QCOMPARE(contents(file), foreign);
        QCOMPARE(QDir(environment->supportPath()).entryList(QDir::Files | QDir::System),
                 QStringList{"rok_exam_localdb"});
    }

    // Once writes have been quiet for a moment, the log is copied into the file and cut, so that
    // nothing the file needs waits in it; a file put in place meanwhile is left exactly as it came,
    // and the old log is removed from beside it, with no further operation.
    void quietWritesLeaveNoLog_data() {
        QTest::addColumn<Swap>("swap");
        QTest::newRow("no swap") << Swap::None;
        QTest::newRow("another learner's file renamed over it") << Swap::OtherFileRenamedOver;
        QTest::newRow("a backup copied over it") << Swap::OtherFileCopiedOver;
    }
    void quietWritesLeaveNoLog() {
        QFETCH(Swap, swap);
        // Writes count as quiet after a second here, not after the app's half minute.
        const auto restore = qScopeGuard(
            [previous = DatabasePool::quietTime] { DatabasePool::quietTime = previous; });
        DatabasePool::quietTime = std::chrono::seconds(1);
        const QString file = environment->progressDatabasePath();
        const QString log = file + QStringLiteral("-wal");
        committedProgress();
        QVERIFY(ExamHolder::AddToFavorites(question(501)));
        QVERIFY(QFileInfo(log).size() > 0);
        QVERIFY(swapFile(swap, file, {}));
        const QByteArray replacement = contents(file);
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(log).size(), 0, 10000);
        if (swap == Swap::None) {
            QCOMPARE(favoritesIn(file, "question_en"), (QStringList{"7:1", "501:1"}));
        } else {
            QCOMPARE(contents(file), replacement);
            QVERIFY(!QFileInfo::exists(log));
        }
    }

    // The file is swapped while the app idles after two hearts, and the app then ends: asked to
    // (SIGTERM, as at logout), or killed. Asked, it quits as usual and leaves no log with content;
    // either way the next start finds the file as it was put in place, whole, with no page of the
    // old file's log in it. Without a swap, the next start finds every heart.
    void swapWhileIdleThenEnd_data() {
        QTest::addColumn<Swap>("swap");
        QTest::addColumn<int>("signal");
        const std::pair<const char*, Swap> swaps[] = {
            {"no swap", Swap::None},
            {"another learner's file renamed over it", Swap::OtherFileRenamedOver},
            {"a backup copied over it", Swap::OtherFileCopiedOver},
            {"removed and restored", Swap::RemovedAndRestored}};
        for (const auto& [name, swap] : swaps) {
            QTest::addRow("%s, SIGTERM", name) << swap << SIGTERM;
            QTest::addRow("%s, SIGKILL", name) << swap << SIGKILL;
        }
    }
    void swapWhileIdleThenEnd() {
        QFETCH(Swap, swap);
        QFETCH(int, signal);
        const QString file = environment->progressDatabasePath();
        const QString log = file + QStringLiteral("-wal");
        committedProgress();
        closeProgressQueue();
        const QByteArray before = contents(file);
        const auto child(startChild(
            {"idle-writer", environment->supportPath(), signal == SIGKILL ? "block" : "loop"}));
        QByteArray printed;
        QTRY_VERIFY_WITH_TIMEOUT((printed += child->readAllStandardOutput()).contains("written"),
                                 20000);
        const QSet<QByteArray> oldLog = pagesOf(contents(log), true);
        QVERIFY(!oldLog.isEmpty());

        QVERIFY(swapFile(swap, file, before));
        const QByteArray replacement = contents(file);

        if (signal == SIGTERM)
            child->write("\n");
        ::kill(pid_t(child->processId()), signal);
        QVERIFY(child->waitForFinished(20000));
        if (signal == SIGTERM) {
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
            QVERIFY((printed + child->readAllStandardOutput()).contains("closed"));
            QCOMPARE(QDir(environment->supportPath()).entryList({"rok_exam_localdb-*"}),
                     QStringList());
        }

        // The next start.
        if (swap != Swap::None && signal == SIGKILL)
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("Removed the write-ahead log beside .* unread"));
        loadQuestionStates();
        closeProgressQueue();
        QCOMPARE(integrityOf(file), QStringLiteral("ok"));
        if (swap == Swap::None) {
            QCOMPARE(favoritesIn(file, "question_en"), (QStringList{"7:1", "501:1"}));
            QCOMPARE(favoritesIn(file, "traffic_sign"), QStringList{"3:1"});
            return;
        }
        QVERIFY(!pagesOf(contents(file)).intersects(oldLog - pagesOf(replacement)));
        if (swap == Swap::RemovedAndRestored) {
            QCOMPARE(favoritesIn(file, "question_en"), QStringList{"7:1"});
            QCOMPARE(favoritesIn(file, "traffic_sign"), QStringList{"no table"});
        } else {
            QCOMPARE(favoritesIn(file, "question_en"), QStringList{"9:1"});
            QCOMPARE(favoritesIn(file, "traffic_sign"), QStringList{"no table"});
        }
    }

    // The log grows with every change until a checkpoint. On a disk with less room than that, a
    // change that finds no room has the log copied into the file and cut, and is made again: the
    // database itself needs no more room, so every change is stored.
    void writesGoOnWhenTheLogFillsTheDisk() {
        QTest::failOnWarning(QRegularExpression("."));
        SmallDisk disk(1024 * 1024);
        openProgressQueue()->write([](Database& db) {
            db.create(defineQuestionStateTable(QStringLiteral("question_en")));
        });
        checkpoint(environment->progressDatabasePath());
        disk.setCapacity(SmallDisk::used() + 40 * 1024);
        for (int i = 0; i < 95; ++i)
            QVERIFY2(ExamHolder::AddToFavorites(question(501 + i % 10)),
                     qPrintable(QString::number(i)));
        QStringList expected;
        for (int k = 0; k < 10; ++k)
            expected << QStringLiteral("%1:%2").arg(501 + k).arg(k < 5 ? 0 : 1);
        QCOMPARE(favoritesIn(environment->progressDatabasePath(), "question_en"), expected);
    }

    // A new progress file on a real disk of 96 KiB, a third of it the log's shared memory: the log
    // is copied into the file while the disk still has room for that, so every change is stored.
    void writesGoOnOnASmallDisk() {
        QTemporaryDir folder;
        const auto child(startChild({"small-disk", folder.path(), "150"}));
        QVERIFY(child->waitForFinished(30000));
        if (child->exitCode() == 77)
            QSKIP("cannot mount a small file system here");
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child->readAllStandardOutput()).trimmed(),
                 QStringLiteral("failed 0, favourite 0, ok"));
    }

    // A change that a full disk refuses names the full disk as its cause, also where SQLite's
    // error is an I/O error (the log's shared memory could not be made), and leaves nothing of
    // its attempt beside the file.
    void fullDiskIsNamedInTheCause_data() {
        QTest::addColumn<int>("freeKiB");
        QTest::newRow("nothing free") << 0;
        QTest::newRow("16 KiB free") << 16;
    }
    void fullDiskIsNamedInTheCause() {
        QFETCH(int, freeKiB);
        QTemporaryDir folder;
        const auto child(startChild({"full-disk", folder.path(), QString::number(freeKiB)}));
        QVERIFY(child->waitForFinished(30000));
        if (child->exitCode() == 77)
            QSKIP("cannot mount a small file system here");
        QCOMPARE(child->exitCode(), 0);
        QCOMPARE(child->readAllStandardOutput(), QByteArray("refused\nrok_exam_localdb\n"));
        const QString printed = QString::fromUtf8(child->readAllStandardError());
        QVERIFY2(printed.contains(
                     QRegularExpression("^FavoritesHolder:insertOrUpdateQuestion: Issue with db\n"
                                        "  cause: [^\n]*disk is full",
                                        QRegularExpression::MultilineOption)),
                 qPrintable(printed));
    }

    // A change the disk has no room for even after the log was emptied fails with SQLite's cause,
    // stores nothing, and leaves the next change free to go through once there is room again.
    void writeWithoutRoomFailsWithItsCause() {
        QTest::failOnWarning(QRegularExpression("."));
        SmallDisk disk(1024 * 1024);
        committedProgress();
        checkpoint(environment->progressDatabasePath());
        disk.setCapacity(SmallDisk::used());
        QTest::ignoreMessage(QtInfoMsg, "AddToFavorites: Issue with db");
        QTest::ignoreMessage(QtInfoMsg, "  cause: database or disk is full");
        QVERIFY(!ExamHolder::AddToFavorites(question(8)));
        disk.setCapacity(SmallDisk::used() + 64 * 1024);
        QVERIFY(ExamHolder::AddToFavorites(question(9)));
        QCOMPARE(favoritesIn(environment->progressDatabasePath(), "question_en"),
                 (QStringList{"7:1", "9:1"}));
    }

    void missingContentDatabaseEndsWithItsName() {
        QTemporaryDir empty;
        const auto child(startChild({"content-path", empty.path()}));
        QVERIFY(child->waitForFinished(10000));
        QVERIFY(child->exitStatus() == QProcess::CrashExit || child->exitCode() != 0);
        const QString printed = QString::fromUtf8(child->readAllStandardError());
        QCOMPARE(printed.count("The content database rok_exam.db is missing from " + empty.path()),
                 1);
    }

    // The content ships with the app and must be whole: a row that does not decode ends the
    // process with one message naming the query and the column.
    void undecodableContentRowStops() {
        const QString content = environment->bundlePath() + "/rok_exam.db";
        DatabaseQueue(content).write(
            [](Database& db) { db.execute("ALTER TABLE question_en DROP COLUMN exp"); });
        const auto child(startChild({"damaged-content", environment->bundlePath()}));
        QVERIFY(child->waitForFinished(10000));
        QVERIFY(child->exitStatus() == QProcess::CrashExit || child->exitCode() != 0);
        const QString printed = QString::fromUtf8(child->readAllStandardError());
        QCOMPARE(printed.count("Cannot decode a row of"), 1);
        QVERIFY2(printed.contains(R"(it has no column "exp")"), qPrintable(printed));
    }

    // A row of the learner's file that does not decode (another program wrote it) is left out of
    // every load with one line naming it: the screens open, and the file keeps its bytes.
    void undecodableProgressRowReadsAsAbsent_data() {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QList<qint64>>("decoded");
        QTest::newRow("NULL flag") << "UPDATE question_en SET practiced = NULL WHERE questionId = 7"
                                   << R"(column "practiced" is NULL)" << QList<qint64>{8};
        QTest::newRow("missing column") << "ALTER TABLE question_en DROP COLUMN quiz"
                                        << R"(it has no column "quiz")" << QList<qint64>{};
    }
    void undecodableProgressRowReadsAsAbsent() {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        QFETCH(QList<qint64>, decoded);
        committedProgress();
        ExamHolder::addQuestionToPracticeList(question(8));
        openProgressQueue()->write([&damage](Database& db) { db.execute(damage); });
        const QByteArray before = contents(environment->progressDatabasePath());

        const QString line = QRegularExpression::escape(
            R"(Left out a row of "question_en" that does not decode (questionId )");
        const int damagedRows = 2 - int(decoded.size());
        for (int i = 0; i < damagedRows; ++i)
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(line + R"(\d+\): )" + QRegularExpression::escape(reason)));
        QList<qint64> loaded;
        for (const PracticeQuestionState& state : loadQuestionStates())
            loaded.append(state.questionId);
        QCOMPARE(loaded, decoded);

        // The dashboard opens on the rows that decode.
        for (int i = 0; i < damagedRows; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(line));
        ExamHolder holder;
        holder.setupExamDashboardData();
        QVERIFY(!holder.sections().isEmpty());
        QCOMPARE(contents(environment->progressDatabasePath()), before);
    }

    // Another connection changes the file's schema (a trigger, a table) while the store keeps its
    // connection open: the store's next statements are prepared again as they first run, and
    // their rows still decode.
    void rowsDecodeAfterAnotherConnectionChangedTheSchema() {
        QTest::failOnWarning(QRegularExpression("."));
        committedProgress();
        DatabaseQueue(environment->progressDatabasePath()).write([](Database& db) {
            db.execute("CREATE TABLE other (x)");
        });
        // The write's first statement reads the question's row by its columns' names.
        QVERIFY(ExamHolder::addQuestionToPracticeList(question(7)));
        QCOMPARE(favoritesIn(environment->progressDatabasePath(), "question_en"),
                 QStringList{"7:1"});
    }

    // A writer that reaches the damaged row finds it absent and writes it whole again.
    void writerReplacesARowWithANullFlag() {
        committedProgress();
        openProgressQueue()->write([](Database& db) {
            db.execute("UPDATE question_en SET favorited = NULL WHERE questionId = 7");
        });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("does not decode \\(questionId 7\\)"));
        ExamHolder::addQuestionToPracticeList(question(7));
        const QList<Flags> rows = storedFlags(environment->progressDatabasePath());
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().practiced);
        QVERIFY(!rows.first().favorited);
    }

    // A table without a column the writers need: each fails with its own text, nothing stops,
    // and the file keeps its bytes.
    void missingColumnFailsTheWriters_data() {
        QTest::addColumn<Operation>("operation");
        for (const Operation& operation : progressOperations()) {
            if (operation.text.contains(QLatin1String("AddToFavorites")) ||
                operation.text.contains(QLatin1String("addQuestionToPracticeList")))
                QTest::newRow(operation.name) << operation;
        }
    }
    void missingColumnFailsTheWriters() {
        QFETCH(Operation, operation);
        openProgressQueue()->write([](Database& db) {
            db.execute("CREATE TABLE question_en (questionId, favorited BOOLEAN, locale TEXT, "
                       "PRIMARY KEY (questionId))");
        });
        const QByteArray before = contents(environment->progressDatabasePath());
        QTest::ignoreMessage(QtInfoMsg, qPrintable(operation.text));
        operation.run();
        QCOMPARE(contents(environment->progressDatabasePath()), before);
    }

    // A language setting that is neither "en" nor "es" reads as "en" everywhere: the tables
    // chosen and the locale written into every row.
    void foreignLanguageSettingReadsAsEnglish_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("4 MiB") << QString(4 << 20, QLatin1Char('e'));
        QTest::newRow("another language") << "fr";
        QTest::newRow("upper case") << "ES";
        QTest::newRow("empty") << "";
    }
    void foreignLanguageSettingReadsAsEnglish() {
        QFETCH(QString, stored);
        QSettings().setValue(QStringLiteral("language_selected"), stored);
        QCOMPARE(languageSelectedKey().value(), QStringLiteral("en"));
        QCOMPARE(questionTableName(), QStringLiteral("question_en"));
        QCOMPARE(trafficSignTableName(), QStringLiteral("traffic_sign"));
        committedProgress();
        ExamHolder::recordQuizAnswer(question(8), false);
        loadSignStates(trafficSignTableName());
        FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", ""));
        for (const PracticeQuestionState& state : loadQuestionStates())
            QCOMPARE(state.locale, QStringLiteral("en"));
        const QList<TrafficSignState> signs = loadSignStates(trafficSignTableName());
        QCOMPARE(signs.size(), 1);
        QCOMPARE(signs.first().locale, QStringLiteral("en"));
        QVERIFY(QFileInfo(environment->progressDatabasePath()).size() < 64 * 1024);
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestReliability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_reliability.moc"
