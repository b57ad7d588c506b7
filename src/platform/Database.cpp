#include "platform/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QFile>
#include <QUrl>
#include <QtGlobal>

#include <cstring>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int busyTimeoutMs = 2000;

template <class F> auto guarded(F&& body) {
    try {
        return body();
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(error.what(), error.getExtendedErrorCode());
    }
}

void bindAll(SQLite::Statement& statement, const QVariantList& arguments) {
    for (int i = 0; i < arguments.size(); ++i) {
        const QVariant& value = arguments.at(i);
        const int index = i + 1;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            statement.bind(index);
            break;
        case QMetaType::Bool:
            statement.bind(index, int64_t(value.toBool() ? 1 : 0));
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::ULongLong:
            statement.bind(index, int64_t(value.toLongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            statement.bind(index, value.toDouble());
            break;
        default:
            if (value.isNull())
                statement.bind(index);
            else
                statement.bind(index, value.toString().toStdString());
        }
    }
}

SQLite::Column checkedColumn(SQLite::Statement& statement, int index, const char* column) {
    SQLite::Column value = statement.getColumn(index);
    if (value.isNull())
        throw UndecodableRow("column \"" + std::string(column) + "\" is NULL");
    return value;
}

} // namespace

bool DatabaseError::noRoom() const {
    return (resultCode & 0xff) == SQLITE_FULL;
}

Row::Row(SQLite::Statement& statement) : statement(statement) {
    const int count = statement.getColumnCount();
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(statement.getColumnName(i));
}

int Row::indexOf(const char* column) const {
    // Few columns, short names: the first letters tell most apart before a full comparison.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i][0] == column[0] && std::strcmp(names[i], column) == 0)
            return int(i);
    }
    throw UndecodableRow("it has no column \"" + std::string(column) + '"');
}

int64_t Row::integer(const char* column) const {
    return checkedColumn(statement, indexOf(column), column).getInt64();
}

QString Row::text(const char* column) const {
    const SQLite::Column value = checkedColumn(statement, indexOf(column), column);
    // The text first, then its length: asking in this order converts the value only once.
    const char* utf8 = value.getText();
    return QString::fromUtf8(utf8, value.getBytes());
}

QString Row::identity() const {
    if (statement.getColumnCount() == 0)
        return {};
    const SQLite::Column first = statement.getColumn(0);
    return QString::fromUtf8(first.getName()) + QLatin1Char(' ') +
           (first.isNull() ? u"NULL"_s : QString::fromStdString(first.getString()));
}

void Database::skipUndecodable(const QString& table, const Row& row, const UndecodableRow& error) {
    qWarning().noquote() << u"Left out a row of \"%1\" that does not decode (%2): %3"_s.arg(
        table, row.identity(), QString::fromUtf8(error.what()));
}

void Database::stopAtUndecodable(const QString& sql, const UndecodableRow& error) {
    qFatal("Cannot decode a row of \"%s\": %s", qPrintable(sql), error.what());
}

QVariant ColumnValues::value(const QString& column) const {
    for (const auto& [name, value] : values) {
        if (name == column)
            return value;
    }
    return {};
}

QString Database::quoted(const QString& identifier) {
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), u"\"\""_s) +
           QLatin1Char('"');
}

bool Database::tableExists(const QString& table) {
    bool found = false;
    forEachRow(u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {table},
               [&found](const Row&) { found = true; });
    return found;
}

void Database::create(const TableDefinition& definition) {
    QStringList parts;
    for (const ColumnDefinition& column : definition.columns) {
        QString part = quoted(column.name);
        if (column.type == ColumnType::Text)
            part += u" TEXT"_s;
        else if (column.type == ColumnType::Boolean)
            part += u" BOOLEAN"_s;
        parts.append(part);
    }
    if (!definition.primaryKey.isEmpty()) {
        QStringList key;
        for (const QString& column : definition.primaryKey)
            key.append(quoted(column));
        parts.append(u"PRIMARY KEY ("_s + key.join(u", "_s) + QLatin1Char(')'));
    }
    execute(u"CREATE TABLE "_s + quoted(definition.name) + u" ("_s + parts.join(u", "_s) +
            QLatin1Char(')'));
}

QList<ColumnInfo> Database::columns(const QString& table) {
    QList<ColumnInfo> result;
    forEachRow(u"SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"_s, {table},
               [&result](const Row& row) {
                   result.append({row.text("name"), row.text("type"), row.boolean("notnull"),
                                  int(row.integer("pk"))});
               });
    return result;
}

int Database::execute(const QString& sql, const QVariantList& arguments) {
    return guarded([&] {
        SQLite::Statement statement(connection, sql.toStdString());
        bindAll(statement, arguments);
        return statement.exec();
    });
}

void Database::forEachRow(const QString& sql, const QVariantList& arguments,
                          const std::function<void(const Row&)>& handle) {
    guarded([&] {
        SQLite::Statement statement(connection, sql.toStdString());
        bindAll(statement, arguments);
        // The column names are taken after the first step: when another connection changed the
        // schema, that step prepares the statement again and frees the names it had.
        std::optional<Row> row;
        while (statement.executeStep()) {
            if (!row)
                row.emplace(statement);
            handle(*row);
        }
    });
}

int64_t Database::insertRow(const QString& table, const Record& record) {
    const ColumnValues values = encoded(record);
    QStringList names;
    QStringList marks;
    QVariantList arguments;
    for (const auto& [column, value] : values.all()) {
        names.append(quoted(column));
        marks.append(u"?"_s);
        arguments.append(value);
    }
    execute(u"INSERT INTO "_s + quoted(table) + u" ("_s + names.join(u", "_s) + u") VALUES ("_s +
                marks.join(u", "_s) + QLatin1Char(')'),
            arguments);
    return connection.getLastInsertRowid();
}

bool Database::updateRow(const QString& table, const ColumnValues& values,
                         const QStringList& only) {
    QStringList key;
    for (const ColumnInfo& column : columns(table)) {
        if (column.primaryKeyIndex > 0)
            key.append(column.name);
    }
    if (key.isEmpty())
        throw DatabaseError("table " + table.toStdString() + " has no primary key");
    QStringList assignments;
    QVariantList arguments;
    for (const auto& [column, value] : values.all()) {
        if (only.isEmpty() || only.contains(column)) {
            assignments.append(quoted(column) + u" = ?"_s);
            arguments.append(value);
        }
    }
    QStringList conditions;
    for (const QString& column : key) {
        conditions.append(quoted(column) + u" = ?"_s);
        arguments.append(values.value(column));
    }
    const int changed =
        execute(u"UPDATE "_s + quoted(table) + u" SET "_s + assignments.join(u", "_s) +
                    u" WHERE "_s + conditions.join(u" AND "_s),
                arguments);
    return changed > 0;
}

DatabaseQueue::DatabaseQueue(const QString& path, Mode mode) {
    // A connection is used by one thread at a time (the one that made it), so SQLite's lock
    // around every call on it is not needed.
    const int flags = SQLite::OPEN_NOMUTEX |
                      (mode == Mode::ReadWrite ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE
                                               : SQLite::OPEN_READONLY) |
                      (mode == Mode::Snapshot ? SQLite::OPEN_URI : 0);
    const QByteArray name = mode == Mode::Snapshot
                                ? QUrl::fromLocalFile(path).toEncoded() + "?immutable=1"
                                : path.toUtf8();
    connection = guarded([&] {
        auto opened = std::make_unique<SQLite::Database>(name.toStdString(), flags);
        // Another connection to the file (a second window) may be writing: wait for it rather
        // than fail the learner's change at once.
        opened->setBusyTimeout(busyTimeoutMs);
        return opened;
    });
}

DatabaseQueue::~DatabaseQueue() = default;

bool DatabaseQueue::emptyLog() noexcept {
    if (!connection)
        return false;
    return sqlite3_wal_checkpoint_v2(connection->getHandle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                     nullptr, nullptr) == SQLITE_OK;
}

DatabaseQueue::Transaction::Transaction(DatabaseQueue& queue, bool writing)
    : queue(queue), writing(writing) {
    if (!queue.connection)
        throw DatabaseError("the database was closed");
    guarded([&] {
        queue.connection->exec(writing ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
        if (!writing)
            queue.connection->exec("PRAGMA query_only = 1");
    });
}

void DatabaseQueue::Transaction::commit() {
    guarded([&] { queue.connection->exec("COMMIT"); });
    open = false;
}

DatabaseQueue::Transaction::~Transaction() {
    try {
        if (!writing)
            queue.connection->exec("PRAGMA query_only = 0");
        // A write that failed for lack of room or an I/O error may have ended the transaction
        // already (SQLite rolls it back itself).
        if (open && !sqlite3_get_autocommit(queue.connection->getHandle()))
            queue.connection->exec("ROLLBACK");
    } catch (const SQLite::Exception& error) {
        qWarning("Ending a database transaction failed: %s", error.what());
    }
}

namespace {

std::optional<DatabasePool::FileIdentity> identityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return DatabasePool::FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

// Removes the file at `path` when it is still the one `identity` names.
void removeIfSame(const QString& path, const std::optional<DatabasePool::FileIdentity>& identity) {
    if (identity && identityOf(path) == identity)
        ::unlink(QFile::encodeName(path).constData());
}

QString logPath(const QString& path) {
    return path + QStringLiteral("-wal");
}

QString sharedMemoryPath(const QString& path) {
    return path + QStringLiteral("-shm");
}

} // namespace

DatabasePool::DatabasePool(const QString& path) : DatabaseQueue(path), filePath(path) {
    guarded([&] {
        connection->exec("PRAGMA journal_mode = WAL");
        // A commit is in the log, and so survives the process, when COMMIT returns; the log is
        // synced at checkpoints only, so a power cut may lose the commits since the last one.
        // Checkpoints come every 100 log pages (a few dozen one-row writes) and on closing.
        connection->exec("PRAGMA synchronous = NORMAL");
        connection->exec("PRAGMA wal_autocheckpoint = 100");
        // Between checkpoints the log takes up to 100 pages (about 400 KB); after one it is cut
        // back as it starts again instead of keeping that room for the rest of the session. On a
        // nearly full disk it is emptied before each write (beforeWriting), and a write that
        // finds the disk full empties it and runs again (DatabaseQueue::write).
        connection->exec("PRAGMA journal_size_limit = 0");
        // Opens the log and the shared memory, so that they are known as this file's.
        connection->exec("SELECT count(*) FROM sqlite_master");
    });
    int moved = 0;
    sqlite3_file_control(connection->getHandle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (!moved)
        file = identityOf(path);
    log = identityOf(logPath(path));
    sharedMemory = identityOf(sharedMemoryPath(path));
}

DatabasePool::~DatabasePool() {
    close();
}

void DatabasePool::beforeWriting() {
    // The room a write of a few pages takes in the log, with some to spare.
    constexpr quint64 writeRoom = 64 * 1024;
    struct statvfs disk {};
    struct stat log {};
    if (::statvfs(QFile::encodeName(filePath).constData(), &disk) != 0 ||
        ::stat(QFile::encodeName(logPath(filePath)).constData(), &log) != 0)
        return;
    if (quint64(disk.f_bavail) * disk.f_frsize < quint64(log.st_size) + writeRoom)
        emptyLog();
}

bool DatabasePool::fileReplaced() const {
    return !file || identityOf(filePath) != file;
}

void DatabasePool::close() {
    if (!connection)
        return;
    if (!fileReplaced()) {
        // Closing checkpoints the log into the file and removes it.
        connection.reset();
        return;
    }
    // SQLite neither checkpoints a file that moved when it closes nor removes its log, and the
    // next connection to the path would replay that log into whatever file stands there now. The
    // checkpoint goes through this connection's own handle of the old file; when it fails, the
    // log is dropped rather than left for another file.
    emptyLog();
    connection.reset();
    removeIfSame(logPath(filePath), log);
    removeIfSame(sharedMemoryPath(filePath), sharedMemory);
}
