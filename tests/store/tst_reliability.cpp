#include "platform/Bundle.h"
#include "store/ContentRecords.h"
#include "store/DatabaseNames.h"
#include "store/ExamHolder.h"
#include "store/FavoritesHolder.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <future>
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
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments().mid(2);
    if (arguments.value(0) == QLatin1String("write-loop"))
        return writeLoop(arguments.value(1));
    if (arguments.value(0) == QLatin1String("operations"))
        return operationsAsUser(arguments.value(1), arguments.value(2));
    if (arguments.value(0) == QLatin1String("content-path"))
        return contentPath(arguments.value(1));
    if (arguments.value(0) == QLatin1String("damaged-content"))
        return damagedContent(arguments.value(1));
    return 2;
}

} // namespace

Q_DECLARE_METATYPE(Operation)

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
