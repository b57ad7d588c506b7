#include "platform/Bundle.h"
#include "store/DatabaseNames.h"
#include "store/ExamHolder.h"
#include "store/FavoritesHolder.h"
#include "store/ProgressSchema.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

QuestionWrapper question(int64_t id) {
    return {PracticeQuestion(id, "q", "1", "a", "b", "c", "d"),
            PracticeQuestionState(id, false, false, false, "en")};
}

// The tables of a progress file as the app has always written them.
const char* const firstLayoutTables[] = {
    R"(CREATE TABLE "question_en" ("questionId", "favorited" BOOLEAN, "practiced" BOOLEAN, )"
    R"("quiz" BOOLEAN, "locale" TEXT, PRIMARY KEY ("questionId")))",
    R"(CREATE TABLE "traffic_sign" ("signId", "favorited" BOOLEAN, "locale" TEXT, )"
    R"(PRIMARY KEY ("signId")))",
    R"(CREATE TABLE "question_es" ("questionId", "favorited" BOOLEAN, "practiced" BOOLEAN, )"
    R"("quiz" BOOLEAN, "locale" TEXT, PRIMARY KEY ("questionId")))",
};

// A progress file at `path` as the app wrote it before the file had a version: three tables, a
// few rows, write-ahead log, user_version `version`.
void writeFirstLayoutFile(const QString& path, int version = 0) {
    DatabasePool pool(path);
    pool.write([version](Database& db) {
        for (const char* table : firstLayoutTables)
            db.execute(QString::fromLatin1(table));
        db.execute("INSERT INTO question_en VALUES (501, 1, 1, 0, 'en'), (502, 0, 1, 1, 'en')");
        db.execute("INSERT INTO traffic_sign VALUES (3, 1, 'en')");
        db.execute("INSERT INTO question_es VALUES (501, 0, 1, 0, 'es')");
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
    });
}

// Every row of a table as "value,value,...", in key order.
QStringList rowsOf(const QString& path, const QString& table) {
    DatabaseQueue file(path, DatabaseQueue::Mode::ReadOnly);
    return file.read([&table](Database& db) {
        QStringList rows;
        QStringList columns;
        for (const ColumnInfo& column : db.columns(table))
            columns << "quote(" + Database::quoted(column.name) + ")";
        db.forEachRow("SELECT " + columns.join(" || ',' || ") + " AS r FROM " +
                          Database::quoted(table) + " ORDER BY 1",
                      {}, [&rows](const Row& row) { rows << row.text("r"); });
        return rows;
    });
}

// Everything a database file holds but its version, as text: its schema and every row.
QStringList describe(const QString& path) {
    QStringList lines;
    QStringList tables;
    DatabaseQueue(path, DatabaseQueue::Mode::ReadOnly).read([&](Database& db) {
        db.forEachRow("SELECT type, name, sql FROM sqlite_master ORDER BY name", {},
                      [&](const Row& row) {
                          const bool table = row.text("type") == "table";
                          lines << row.text("type") + " " + row.text("name") + ": " +
                                       (table ? row.text("sql") : QString());
                          if (table)
                              tables << row.text("name");
                      });
    });
    for (const QString& table : tables) {
        for (const QString& row : rowsOf(path, table))
            lines << table + " " + row;
    }
    return lines;
}

int userVersion(const QString& path) {
    DatabaseQueue file(path, DatabaseQueue::Mode::ReadOnly);
    return file.read([](Database& db) {
        int version = -1;
        db.forEachRow("PRAGMA user_version", {},
                      [&version](const Row& row) { version = int(row.integer("user_version")); });
        return version;
    });
}

QStringList tablesOf(const QString& path) {
    DatabaseQueue file(path, DatabaseQueue::Mode::ReadOnly);
    return file.read([](Database& db) {
        QStringList tables;
        db.forEachRow("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
                      [&tables](const Row& row) { tables << row.text("name"); });
        return tables;
    });
}

QStringList columnsOf(const QString& path, const QString& table) {
    DatabaseQueue file(path, DatabaseQueue::Mode::ReadOnly);
    return file.read([&table](Database& db) {
        QStringList columns;
        for (const ColumnInfo& c : db.columns(table))
            columns << c.name + ":" + c.type + ":" + QString::number(c.primaryKeyIndex);
        return columns;
    });
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the loads read, and whether a write goes through, as one line.
QString readAndWrite() {
    QStringList questions;
    for (const PracticeQuestionState& state : loadQuestionStates())
        questions << QString::number(state.questionId);
    QStringList signs;
    for (const TrafficSignState& state : loadSignStates(signStateTableName()))
        signs << QString::number(state.signId);
    const bool written = ExamHolder::addQuestionToPracticeList(
        {PracticeQuestion(7, "q", "1", "a", "b", "c", "d"),
         PracticeQuestionState(7, false, false, false, "en")});
    return "questions " + questions.join(',') + ", signs " + signs.join(',') + ", " +
           (written ? "written" : "not written");
}

// Child: the progress file `source` in the folder `support` that cannot be written, read by
// this process: "read-only" runs as an unprivileged user (for whom file modes count) in a folder
// the parent made read-only; "full-disk" copies the file onto a full disk of its own mounted at
// `support`. Prints what readAndWrite() gives, and whether the file kept its bytes. Exits 77 when
// the system allows neither.
int readsOfAnUnwritableFile(const QString& mode, const QString& support, const QString& source) {
    const QString file = support + QStringLiteral("/rok_exam_localdb");
    if (mode == QLatin1String("read-only")) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 77;
    } else {
        if (!QFile::copy(source, file))
            return 3;
        // Every block of the disk taken.
        QFile filler(support + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly))
            return 3;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const QByteArray before = contents(file);
    setApplicationSupportDirectory(support);
    const QString line = readAndWrite();
    printf("%s, %s\n", qPrintable(line), contents(file) == before ? "kept" : "changed");
    return 0;
}

int runChild(int argc, char* argv[]) {
    // Namespaces are changed only while the process has a single thread.
    if (argc > 4 && qstrcmp(argv[2], "full-disk") == 0) {
        if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return 77;
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        if (::mount("tmpfs", argv[3], "tmpfs", 0, "size=64k") != 0)
            return 77;
    }
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList arguments = app.arguments().mid(2);
    return readsOfAnUnwritableFile(arguments.value(0), arguments.value(1), arguments.value(2));
}

std::optional<PracticeQuestionState> storedQuestion(int64_t id) {
    for (const PracticeQuestionState& state : loadQuestionStates()) {
        if (state.questionId == id)
            return state;
    }
    return std::nullopt;
}

} // namespace

// Progress loads and the single-row writes of questions and signs.
class TestProgress : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    // The loads read and make nothing: a missing table reads as empty. The first write that needs
    // a table makes it, in the layout the file has always had.
    void loadsReadAndTheFirstWriteMakesTheTable() {
        const QString path = environment->progressDatabasePath();
        languageSelectedKey().set(QStringLiteral("es"));
        QVERIFY(loadQuestionStates().isEmpty());
        QVERIFY(loadQuestionMarks().isEmpty());
        QVERIFY(loadWronglyAnsweredStates().isEmpty());
        QVERIFY(loadQuestionStatesWithIds({501, 502}).isEmpty());
        QVERIFY(loadSignStates(signStateTableName()).isEmpty());
        QCOMPARE(tablesOf(path), QStringList());

        QVERIFY(ExamHolder::addQuestionToPracticeList(question(501)));
        QCOMPARE(tablesOf(path), QStringList{"question_es"});
        QCOMPARE(FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", "")), true);
        QCOMPARE(tablesOf(path), (QStringList{"question_es", "traffic_sign_es"}));
        QCOMPARE(columnsOf(path, "question_es"),
                 QStringList({"questionId::1", "favorited:BOOLEAN:0", "practiced:BOOLEAN:0",
                              "quiz:BOOLEAN:0", "locale:TEXT:0"}));
        QCOMPARE(columnsOf(path, "traffic_sign_es"),
                 QStringList({"signId::1", "favorited:BOOLEAN:0", "locale:TEXT:0"}));
        QCOMPARE(rowsOf(path, "question_es"), QStringList{"501,0,1,0,'es'"});
        QCOMPARE(userVersion(path), ProgressSchema::version);
    }

    // A file written before the file had a version opens as it is and only gets its version;
    // later writes change their own rows alone.
    void fileOfTheFirstLayoutOpensUnchangedAndGetsItsVersion() {
        const QString path = environment->progressDatabasePath();
        writeFirstLayoutFile(path);
        const QStringList before = describe(path);
        QCOMPARE(userVersion(path), 0);

        QCOMPARE(loadQuestionStates().size(), 2);
        QCOMPARE(describe(path), before);
        QCOMPARE(userVersion(path), 1);

        QCOMPARE(ExamHolder::AddToFavorites(question(502)), true);
        QCOMPARE(rowsOf(path, "question_en"), (QStringList{"501,1,1,0,'en'", "502,1,1,1,'en'"}));
        QCOMPARE(rowsOf(path, "traffic_sign"), QStringList{"3,1,'en'"});
        QCOMPARE(rowsOf(path, "question_es"), QStringList{"501,0,1,0,'es'"});
    }

    // A file this app must not write (one of a newer layout, another program's database) is
    // read as far as its rows decode; every write fails with its cause and stores nothing.
    void fileTheAppMustNotWriteIsLeftAsItIs_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("cause");
        QTest::newRow("newer layout")
            << "newer" << 2
            << "  cause: the progress file is of version 2, newer than this app's 1; it is read, "
               "and left as it is";
        QTest::newRow("another program's")
            << "other" << 0
            << "  cause: the file in place of the progress file holds no progress of this app; "
               "it is left as it is";
    }
    void fileTheAppMustNotWriteIsLeftAsItIs() {
        QFETCH(QString, kind);
        QFETCH(int, read);
        QFETCH(QString, cause);
        const QString path = environment->progressDatabasePath();
        if (kind == "newer") {
            writeFirstLayoutFile(path, 2);
        } else {
            DatabasePool(path).write([](Database& db) {
                db.execute("CREATE TABLE question_en (id INTEGER PRIMARY KEY, question TEXT)");
                db.execute("INSERT INTO question_en VALUES (501, 'What does a red light mean?')");
            });
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not decode"));
        }
        const QStringList before = describe(path);
        QCOMPARE(loadQuestionStates().size(), read);
        for (const char* text :
             {"AddToFavorites: Issue with db", "addQuestionToPracticeList: Issue with db",
              "FavoritesHolder:insertOrUpdateQuestion: Issue with db"}) {
            QTest::ignoreMessage(QtInfoMsg, text);
            QTest::ignoreMessage(QtInfoMsg, qPrintable(cause));
        }
        QCOMPARE(ExamHolder::AddToFavorites(question(501)), std::nullopt);
        QVERIFY(!ExamHolder::addQuestionToPracticeList(question(9)));
        QCOMPARE(FavoritesHolder::insertOrUpdateQuestion(TrafficSign(3, "", "", "")), std::nullopt);
        QCOMPARE(describe(path), before);
    }

    // A file that cannot be opened for writing (a read-only folder, a full disk) is still read,
    // and kept as it is; a write fails.
    void unwritableFileIsRead_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("read-only folder and file") << "read-only";
        QTest::newRow("full disk") << "full-disk";
    }
    void unwritableFileIsRead() {
        QFETCH(QString, mode);
        const QString path = environment->progressDatabasePath();
        writeFirstLayoutFile(path, 1);
        QTemporaryDir elsewhere;
        const QString source = elsewhere.filePath("copy");
        QVERIFY(QFile::copy(path, source));
        const auto all = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto exec = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(path, all));
        QVERIFY(QFile::setPermissions(environment->supportPath(), all | exec));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {"--child", mode, environment->supportPath(), source});
        QVERIFY(child.waitForFinished(20000));
        QFile::setPermissions(environment->supportPath(), all | exec | QFile::WriteOwner);
        if (child.exitCode() == 77)
            QSKIP("cannot run the child here (unprivileged user, or a disk of its own)");
        const QString printed = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(printed.contains("addQuestionToPracticeList: Issue with db"), qPrintable(printed));
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("questions 501,502, signs 3, not written, kept"));
    }

    void favouriteTogglesAndKeepsOtherFlags() {
        loadQuestionStates();
        ExamHolder::addQuestionToPracticeList(question(501));
        ExamHolder::AddToFavorites(question(501));
        auto stored = storedQuestion(501);
        QVERIFY(stored && stored->favorited && stored->practiced && !stored->quiz);
        ExamHolder::AddToFavorites(question(501));
        stored = storedQuestion(501);
        QVERIFY(stored && !stored->favorited && stored->practiced);

        ExamHolder::AddToFavorites(question(502));
        stored = storedQuestion(502);
        QVERIFY(stored && stored->favorited && !stored->practiced && !stored->quiz);
        QCOMPARE(stored->locale, QStringLiteral("en"));
    }

    // The progress connection stays open between writes; when the file it has open is removed, or
    // the folder changes, the next write goes to the file now at the path, not to the old one.
    void writesFollowTheProgressFile_data() {
        QTest::addColumn<bool>("otherFolder");
        QTest::newRow("file removed") << false;
        QTest::newRow("other folder") << true;
    }
    void writesFollowTheProgressFile() {
        QFETCH(bool, otherFolder);
        loadQuestionStates();
        ExamHolder::AddToFavorites(question(501));
        QTemporaryDir other;
        if (otherFolder) {
            setApplicationSupportDirectory(other.path());
        } else {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(environment->progressDatabasePath() + suffix);
        }
        loadQuestionStates();
        ExamHolder::AddToFavorites(question(502));
        const QList<PracticeQuestionState> states = loadQuestionStates();
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().questionId, 502);
        DatabaseQueue file(progressDatabasePath());
        QCOMPARE(file.read([](Database& db) {
                         return db.fetchAll<PracticeQuestionState>(
                             QStringLiteral("SELECT * FROM question_en"));
                     })
                     .size(),
                 1);
    }

    void quizAnswerRecordsTheLastResult() {
        loadQuestionStates();
        ExamHolder::recordQuizAnswer(question(503), false);
        QVERIFY(storedQuestion(503)->quiz);
        QVERIFY(!storedQuestion(503)->practiced);
        ExamHolder::recordQuizAnswer(question(503), true);
        QVERIFY(!storedQuestion(503)->quiz);
    }

    // A row written under another language code is found by id: only the writer's flag
    // changes, and the row takes the current language.
    void writesFindRowsOfAnotherLocaleById() {
        openProgressQueue()->write([](Database& db) {
            db.create(defineQuestionStateTable(questionStateTableName()));
            PracticeQuestionState row(504, true, true, false, QStringLiteral("fr"));
            db.insert(row);
        });
        ExamHolder::recordQuizAnswer(question(504), false);
        auto stored = storedQuestion(504);
        QVERIFY(stored->favorited && stored->practiced && stored->quiz);
        QCOMPARE(stored->locale, QStringLiteral("en"));
        ExamHolder::AddToFavorites(question(504));
        QVERIFY(!storedQuestion(504)->favorited);
        QVERIFY(storedQuestion(504)->quiz);
        QCOMPARE(loadQuestionStates().size(), 1);
    }

    void signFavouriteTogglesPerLanguage() {
        const TrafficSign sign(3, "fixture_sign", "Slippery Road", "warning");
        loadSignStates(trafficSignTableName());
        FavoritesHolder::insertOrUpdateQuestion(sign);
        QCOMPARE(loadSignStates(trafficSignTableName()).first().favorited, true);
        FavoritesHolder::insertOrUpdateQuestion(sign);
        const QList<TrafficSignState> rows = loadSignStates(trafficSignTableName());
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows.first().favorited);
        languageSelectedKey().set(QStringLiteral("es"));
        QVERIFY(loadSignStates(trafficSignTableName()).isEmpty());
    }

    // Both favourite toggles flip what the database holds and give the row the current language.
    void favouriteToggleFlipsTheStoredMark_data() {
        QTest::addColumn<bool>("sign");
        QTest::newRow("question") << false;
        QTest::newRow("sign") << true;
    }
    void favouriteToggleFlipsTheStoredMark() {
        QFETCH(bool, sign);
        using Toggle = bool (*)(int64_t);
        const Toggle toggle = sign ? Toggle(toggleSignFavorite) : Toggle(toggleQuestionFavorite);
        // The one stored row as "favourite locale", or every row's mark when there are more.
        const auto stored = [sign] {
            QStringList rows;
            if (sign) {
                for (const TrafficSignState& s : loadSignStates(trafficSignTableName()))
                    rows << QString::number(s.favorited) + " " + s.locale;
            } else {
                for (const PracticeQuestionState& s : loadQuestionStates())
                    rows << QString::number(s.favorited) + " " + s.locale;
            }
            return rows;
        };
        // Each answers the mark it stored.
        QCOMPARE(toggle(7), true);
        QCOMPARE(stored(), QStringList{"1 en"});
        languageSelectedKey().set(QStringLiteral("es"));
        QCOMPARE(toggle(7), true);
        QCOMPARE(stored(), QStringList{"1 es"});
        QCOMPARE(toggle(7), false);
        QCOMPARE(stored(), QStringList{"0 es"});
        languageSelectedKey().set(QStringLiteral("en"));
        QCOMPARE(stored(), QStringList{"1 en"});
    }

    void failedWritesPrintTheirText_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("text");
        QTest::newRow("favourite") << 0 << "AddToFavorites: Issue with db";
        QTest::newRow("practised") << 1 << "addQuestionToPracticeList: Issue with db";
        QTest::newRow("quiz") << 2 << "AddToFavorites: Issue with db";
        QTest::newRow("sign") << 3 << "FavoritesHolder:insertOrUpdateQuestion: Issue with db";
    }
    void failedWritesPrintTheirText() {
        QFETCH(int, writer);
        QFETCH(QString, text);
        // A file of a newer layout: every write fails, with the cause.
        writeFirstLayoutFile(environment->progressDatabasePath(), 2);
        QTest::ignoreMessage(QtInfoMsg, qPrintable(text));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^  cause: .*newer than this app"));
        switch (writer) {
        case 0:
            ExamHolder::AddToFavorites(question(501));
            break;
        case 1:
            ExamHolder::addQuestionToPracticeList(question(501));
            break;
        case 2:
            ExamHolder::recordQuizAnswer(question(501), true);
            break;
        default:
            FavoritesHolder::insertOrUpdateQuestion(TrafficSign(1, "", "", ""));
        }
    }

    // Failed writes come in runs, ended by a write that is stored: each run has a number of its
    // own, so that the learner is told once per run.
    void failedWritesAreCountedInRuns() {
        const QString path = environment->progressDatabasePath();
        QVERIFY(ExamHolder::addQuestionToPracticeList(question(501)));
        QCOMPARE(progressFailureRun(), 0);
        writeFirstLayoutFile(path + ".newer", 2);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + ".newer", path));
        QTest::ignoreMessage(QtInfoMsg, "addQuestionToPracticeList: Issue with db");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^  cause: "));
        QVERIFY(!ExamHolder::addQuestionToPracticeList(question(502)));
        const int first = progressFailureRun();
        QVERIFY(first > 0);
        QTest::ignoreMessage(QtInfoMsg, "AddToFavorites: Issue with db");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^  cause: "));
        QVERIFY(!ExamHolder::AddToFavorites(question(502)));
        QCOMPARE(progressFailureRun(), first);

        QVERIFY(QFile::remove(path));
        QVERIFY(ExamHolder::addQuestionToPracticeList(question(503)));
        QCOMPARE(progressFailureRun(), 0);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtInfoMsg, "addQuestionToPracticeList: Issue with db");
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^  cause: "));
        QVERIFY(!ExamHolder::addQuestionToPracticeList(question(504)));
        QVERIFY(progressFailureRun() > first);
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestProgress test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_progress.moc"
