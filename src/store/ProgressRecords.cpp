#include "store/ProgressRecords.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"
#include "store/ProgressSchema.h"
#include "store/SettingsKeys.h"

#include <QFileInfo>

#include <algorithm>

// A record's `Columns` names the columns of its schema, in their order.
static_assert(std::size(ProgressSchema::QuestionStates::all) ==
              std::size_t(PracticeQuestionState::Columns::locale) + 1);
static_assert(std::size(ProgressSchema::SignStates::all) ==
              std::size_t(TrafficSignState::Columns::locale)); // `id` names no column

using namespace Qt::StringLiterals;

namespace Q = ProgressSchema::QuestionStates;
namespace S = ProgressSchema::SignStates;

namespace {

QString nameOf(const ProgressSchema::Column& column) {
    return QLatin1String(column.name);
}

bool spanish() {
    return languageSelectedKey().value() == QLatin1String("es");
}

} // namespace

PracticeQuestionState::PracticeQuestionState(const Row& row)
    : questionId(row.integer(Q::questionId.name)), favorited(row.boolean(Q::favorited.name)),
      practiced(row.boolean(Q::practiced.name)), quiz(row.boolean(Q::quiz.name)),
      locale(row.text(Q::locale.name)) {}

QString PracticeQuestionState::tableName() {
    return questionStateTableName();
}

void PracticeQuestionState::encode(ColumnValues& container) const {
    container.set(nameOf(Q::questionId), qint64(questionId));
    container.set(nameOf(Q::favorited), favorited);
    container.set(nameOf(Q::practiced), practiced);
    container.set(nameOf(Q::quiz), quiz);
    container.set(nameOf(Q::locale), locale);
}

QuestionMarks::QuestionMarks(const Row& row)
    : questionId(row.integer(Q::questionId.name)), favorited(row.boolean(Q::favorited.name)),
      practiced(row.boolean(Q::practiced.name)), quiz(row.boolean(Q::quiz.name)) {}

QString QuestionMarks::tableName() {
    return questionStateTableName();
}

void QuestionMarks::encode(ColumnValues& container) const {
    container.set(nameOf(Q::questionId), qint64(questionId));
    container.set(nameOf(Q::favorited), favorited);
    container.set(nameOf(Q::practiced), practiced);
    container.set(nameOf(Q::quiz), quiz);
}

TrafficSignState::TrafficSignState(const Row& row)
    : signId(row.integer(S::signId.name)), favorited(row.boolean(S::favorited.name)),
      locale(row.text(S::locale.name)) {}

QString TrafficSignState::tableName() {
    return signStateTableName();
}

void TrafficSignState::encode(ColumnValues& container) const {
    container.set(nameOf(S::signId), qint64(signId));
    container.set(nameOf(S::favorited), favorited);
    container.set(nameOf(S::locale), locale);
}

QString questionStateTableName() {
    return QLatin1String(spanish() ? Q::tableEs : Q::tableEn);
}

QString signStateTableName() {
    return QLatin1String(spanish() ? S::tableEs : S::tableEn);
}

TableDefinition defineQuestionStateTable(const QString& table) {
    return ProgressSchema::tableDefinition(table, Q::all);
}

TableDefinition defineSignStateTable(const QString& table) {
    return ProgressSchema::tableDefinition(table, S::all);
}

namespace {

int userVersion(Database& db) {
    int version = 0;
    db.forEachRow(u"PRAGMA user_version"_s, {},
                  [&version](const Row& row) { version = int(row.integer("user_version")); });
    return version;
}

// Whether every table of the file (SQLite's own aside) is a progress table holding every column of
// its kind: all the app has ever made in the file. A file without tables (a new one) is one too.
bool holdsOnlyProgressTables(Database& db) {
    QStringList tables;
    db.forEachRow(u"SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                  u"'sqlite\\_%' ESCAPE '\\'"_s,
                  {}, [&tables](const Row& row) { tables.append(row.text("name")); });
    return std::all_of(tables.begin(), tables.end(), [&db](const QString& table) {
        const ProgressSchema::Columns columns = ProgressSchema::columnsOf(table);
        QStringList found;
        for (const ColumnInfo& column : db.columns(table))
            found.append(column.name);
        return !columns.empty() && std::all_of(columns.begin(), columns.end(),
                                               [&found](const ProgressSchema::Column& c) {
                                                   return found.contains(nameOf(c));
                                               });
    });
}

// Why this app must not write the file open in `db` as its progress file; none when it may. A file
// of a newer layout (another version of the app may read what this one would not keep), one with a
// table that is not a progress table (another program's database put in its place), and a file
// without a version that is damaged (cut short, overwritten in part) are read and left as they are.
std::optional<std::string> refusalToWrite(Database& db) {
    const int found = userVersion(db);
    if (found > ProgressSchema::version)
        return QStringLiteral("the progress file is of version %1, newer than this app's %2; it is "
                              "read, and left as it is")
            .arg(found)
            .arg(ProgressSchema::version)
            .toStdString();
    if (found < 0 || !holdsOnlyProgressTables(db))
        return "the file in place of the progress file holds no progress of this app; it is left "
               "as it is";
    // Until the file has its version: once in its life, before its first change.
    if (found != ProgressSchema::version) {
        QString check;
        db.forEachRow(u"PRAGMA quick_check(1)"_s, {},
                      [&check](const Row& row) { check = row.text("quick_check"); });
        if (check != QLatin1String("ok"))
            return "the progress file is damaged (" + check.toStdString() +
                   "); it is left as it is";
    }
    return std::nullopt;
}

} // namespace

void upgradeProgressFile(Database& db) {
    if (userVersion(db) == ProgressSchema::version)
        return;
    if (const auto refusal = refusalToWrite(db))
        throw DatabaseError(*refusal);
    // Version 1 is the first layout itself: the file keeps its tables and rows as they are.
    db.execute(u"PRAGMA user_version = "_s + QString::number(ProgressSchema::version));
}

namespace {
// One connection for the process: opening costs more than a write, and closing the last
// connection to the file checkpoints it, which syncs several times.
std::shared_ptr<DatabasePool> kept;
} // namespace

std::shared_ptr<DatabaseQueue> openProgressQueue() {
    // The open file is checked with one look at it (fileReplaced); the folder is made only for a
    // new connection.
    if (kept && (progressDatabaseLocation() != kept->path() || kept->fileReplaced())) {
        // Another folder, or the file was removed, replaced or copied over under the open
        // connection: what was written stays with the file it was written to (a copy put over it
        // receives none of it), and the file now at the path is opened afresh. Closed here, even
        // while a caller still holds it, so that nothing of it is left at the path when the new
        // connection opens.
        kept->close();
        kept.reset();
    }
    if (!kept) {
        // What the file is, asked before anything could write it: a file this app must not write
        // is only read.
        kept = std::make_shared<DatabasePool>(progressDatabasePath(), refusalToWrite);
        // A file of an older layout gets the current one as it opens. One that cannot take it
        // now (read-only, a newer layout, another program's) is read as it is; every write
        // tries again and tells its cause.
        try {
            if (kept->read([](Database& db) { return userVersion(db); }) != ProgressSchema::version)
                kept->write([](Database& db) { upgradeProgressFile(db); });
        } catch (const DatabaseError&) {
        }
    }
    return kept;
}

void closeProgressQueue() {
    if (kept)
        kept->close();
    kept.reset();
}

namespace {

// The progress file opened for reading only, after it could not be opened for writing (the error
// `unwritable`): a read-only folder or a full disk cannot give the write-ahead log's shared
// memory, without which SQLite reads the file only when its log is empty. That is the case after
// every clean end (closing empties the log); a file whose log still holds changes is read through
// the log, where that can be done.
std::shared_ptr<DatabaseQueue> readOnlyProgressQueue(const DatabaseError& unwritable) {
    QString path;
    try {
        path = progressDatabasePath();
    } catch (const DatabaseError&) {
        throw unwritable;
    }
    if (!QFileInfo(path).isFile())
        throw unwritable;
    const QFileInfo log(path + u"-wal"_s);
    const auto mode = log.exists() && log.size() > 0 ? DatabaseQueue::Mode::ReadOnly
                                                     : DatabaseQueue::Mode::Snapshot;
    try {
        return std::make_shared<DatabaseQueue>(path, mode);
    } catch (const DatabaseError&) {
        throw unwritable;
    }
}

// Runs `block` in a read of the progress file.
template <class F> auto readProgress(F&& block) {
    std::shared_ptr<DatabaseQueue> queue;
    try {
        queue = openProgressQueue();
    } catch (const DatabaseError& error) {
        queue = readOnlyProgressQueue(error);
    }
    return queue->read(std::forward<F>(block));
}

// Every row of the question state table of the current language as R; none without the table.
template <class R> QList<R> loadQuestionRows() {
    return readProgress([](Database& db) {
        return db.tableExists(R::tableName()) ? db.fetchAll<R>() : QList<R>();
    });
}

QString selectAllFrom(const QString& table) {
    return u"SELECT * FROM "_s + Database::quoted(table);
}

} // namespace

QList<PracticeQuestionState> loadQuestionStates() {
    return loadQuestionRows<PracticeQuestionState>();
}

QList<QuestionMarks> loadQuestionMarks() {
    return loadQuestionRows<QuestionMarks>();
}

QList<PracticeQuestionState> loadWronglyAnsweredStates() {
    return readProgress([](Database& db) {
        const QString table = questionStateTableName();
        if (!db.tableExists(table))
            return QList<PracticeQuestionState>();
        // The flag as a row's decoding reads it: its integer value, not zero.
        return db.fetchAll<PracticeQuestionState>(selectAllFrom(table) + u" WHERE CAST("_s +
                                                  nameOf(Q::quiz) + u" AS INTEGER) != 0"_s);
    });
}

QList<PracticeQuestionState> loadQuestionStatesWithIds(const QList<int64_t>& ids) {
    if (ids.isEmpty())
        return {};
    QVariantList arguments;
    for (int64_t id : ids)
        arguments.append(qint64(id));
    const QString marks = u"?"_s + u", ?"_s.repeated(ids.size() - 1);
    return readProgress([&](Database& db) {
        const QString table = questionStateTableName();
        if (!db.tableExists(table))
            return QList<PracticeQuestionState>();
        return db.fetchAll<PracticeQuestionState>(selectAllFrom(table) + u" WHERE "_s +
                                                      nameOf(Q::questionId) + u" IN ("_s + marks +
                                                      QLatin1Char(')'),
                                                  arguments);
    });
}

QList<TrafficSignState> loadSignStates(const QString& table) {
    return readProgress([&table](Database& db) {
        return db.tableExists(table) ? db.fetchAll<TrafficSignState>(selectAllFrom(table))
                                     : QList<TrafficSignState>();
    });
}

namespace {

int failureRun = 0;
int lastFailureRun = 0;

template <class R>
R writeRow(ProgressSchema::Columns columns, int64_t key, const R& fresh,
           const std::function<void(R&)>& change) {
    try {
        R stored = openProgressQueue()->write([&](Database& db) {
            upgradeProgressFile(db);
            const QString table = R::tableName();
            if (!db.tableExists(table))
                db.create(ProgressSchema::tableDefinition(table, columns));
            QList<R> rows = db.fetchAll<R>(selectAllFrom(table) + u" WHERE "_s +
                                               nameOf(columns.front()) + u" = ?"_s,
                                           {qint64(key)});
            if (!rows.isEmpty()) {
                db.updateChanges(rows.first(), change);
                return rows.first();
            }
            R row = fresh; // the block may run twice: `fresh` stays as it came
            change(row);
            db.save(row);
            return row;
        });
        failureRun = 0;
        return stored;
    } catch (const DatabaseError&) {
        if (failureRun == 0)
            failureRun = ++lastFailureRun;
        throw;
    }
}

} // namespace

int progressFailureRun() {
    return failureRun;
}

PracticeQuestionState
writeQuestionState(int64_t questionId, const std::function<void(PracticeQuestionState&)>& change) {
    return writeRow(
        Q::all, questionId,
        PracticeQuestionState(questionId, false, false, false, languageSelectedKey().value()),
        change);
}

TrafficSignState writeSignState(int64_t signId,
                                const std::function<void(TrafficSignState&)>& change) {
    return writeRow(S::all, signId, TrafficSignState(signId, false, languageSelectedKey().value()),
                    change);
}

namespace {
template <class R> void flipFavorite(R& row) {
    row.favorited = !row.favorited;
    row.locale = languageSelectedKey().value();
}
} // namespace

bool toggleQuestionFavorite(int64_t questionId) {
    return writeQuestionState(questionId, flipFavorite<PracticeQuestionState>).favorited;
}

bool toggleSignFavorite(int64_t signId) {
    return writeSignState(signId, flipFavorite<TrafficSignState>).favorited;
}

namespace {
std::optional<bool> reportingFailure(bool (*toggle)(int64_t), int64_t id, const char* failureText) {
    try {
        return toggle(id);
    } catch (const DatabaseError& error) {
        printDatabaseIssue(failureText, error);
        return std::nullopt;
    }
}
} // namespace

std::optional<bool> toggleQuestionFavorite(int64_t questionId, const char* failureText) {
    return reportingFailure(toggleQuestionFavorite, questionId, failureText);
}

std::optional<bool> toggleSignFavorite(int64_t signId, const char* failureText) {
    return reportingFailure(toggleSignFavorite, signId, failureText);
}
