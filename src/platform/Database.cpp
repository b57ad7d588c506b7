#include "platform/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int busyTimeoutMs = 2000;

// SQLite's error as a DatabaseError. An I/O error whose cause was the file system's refusal for
// want of room (SQLite reports a full disk as such only where a plain write was refused, not
// where growing the log's shared memory or syncing was) names the full disk.
DatabaseError errorOf(const SQLite::Exception& error, sqlite3* handle) {
    const int code = error.getExtendedErrorCode();
    if (handle && (code & 0xff) == SQLITE_IOERR) {
        const int cause = sqlite3_system_errno(handle);
        if (cause == ENOSPC || cause == EDQUOT)
            return DatabaseError(
                std::string(cause == ENOSPC ? "the disk is full" : "the disk quota is used up") +
                    " (" + error.what() + ')',
                code, true);
    }
    return DatabaseError(error.what(), code);
}

// Runs `body` on the connection `handle`, turning SQLite's exceptions into DatabaseError.
template <class F> auto guarded(sqlite3* handle, F&& body) {
    try {
        return body();
    } catch (const SQLite::Exception& error) {
        throw errorOf(error, handle);
    }
}

// The same before there is a connection.
template <class F> auto guarded(F&& body) {
    return guarded(nullptr, std::forward<F>(body));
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
    return diskFull || (resultCode & 0xff) == SQLITE_FULL;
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
    return guarded(connection.getHandle(), [&] {
        SQLite::Statement statement(connection, sql.toStdString());
        bindAll(statement, arguments);
        return statement.exec();
    });
}

void Database::forEachRow(const QString& sql, const QVariantList& arguments,
                          const std::function<void(const Row&)>& handle) {
    guarded(connection.getHandle(), [&] {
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
    guarded(queue.connection->getHandle(), [&] {
        queue.connection->exec(writing ? "BEGIN IMMEDIATE" : "BEGIN DEFERRED");
        if (!writing)
            queue.connection->exec("PRAGMA query_only = 1");
    });
}

void DatabaseQueue::Transaction::commit() {
    guarded(queue.connection->getHandle(), [&] { queue.connection->exec("COMMIT"); });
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

// A write-ahead log is a header and then frames, each a header and a page.
constexpr qint64 logHeaderBytes = 32;
constexpr qint64 frameHeaderBytes = 24;
// The log is copied into the file once it holds this many frames (a one-row write adds one).
constexpr int checkpointFrames = 100;

std::optional<DatabasePool::FileState> stateOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return DatabasePool::FileState{{quint64(info.st_dev), quint64(info.st_ino)},
                                   qint64(info.st_size),
                                   qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::optional<DatabasePool::FileIdentity> identityOf(const QString& path) {
    const auto state = stateOf(path);
    return state ? std::optional(state->identity) : std::nullopt;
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

QString ownerRecordPath(const QString& path) {
    return path + QStringLiteral("-walowner");
}

// The owner record as it lies in its file, in the machine's own byte order (it never leaves it).
struct OwnerRecord {
    char magic[8];
    quint32 version;
    quint32 checkpointing; // 1 while a checkpoint by `writer` runs
    qint64 writer;         // the process that wrote the record
    quint64 device;
    quint64 inode;
    qint64 size;
    qint64 modifiedNs;
};
constexpr char ownerMagic[8] = {'p', 'e', 'r', 'm', 'i', 't', 'w', 'o'};
constexpr quint32 ownerVersion = 1;

std::optional<OwnerRecord> readOwnerRecord(int fd) {
    OwnerRecord record{};
    if (fd < 0 || ::pread(fd, &record, sizeof record, 0) != ssize_t(sizeof record) ||
        std::memcmp(record.magic, ownerMagic, sizeof ownerMagic) != 0 ||
        record.version != ownerVersion)
        return std::nullopt;
    return record;
}

// The record names the file as `state` gives it, no checkpoint under way.
bool namesFile(const OwnerRecord& record, const DatabasePool::FileState& state) {
    return !record.checkpointing && record.device == state.identity.device &&
           record.inode == state.identity.inode && record.size == state.size &&
           record.modifiedNs == state.modifiedNs;
}

// The room the file system reports free for this user beside `path`; none when it cannot tell.
std::optional<quint64> reportedRoom(const QString& path) {
    struct statvfs disk {};
    if (::statvfs(QFile::encodeName(path).constData(), &disk) != 0)
        return std::nullopt;
    return quint64(disk.f_bavail) * disk.f_frsize;
}

} // namespace

DatabasePool::DatabasePool(const QString& path, const WriteRefusal& refusal)
    : DatabaseQueue(path), filePath(path) {
    sqlite3* handle = connection->getHandle();
    // SQLite names the file as it found it on opening, a symbolic link followed: its log and
    // shared memory lie beside that file, and so are looked for there from now on.
    const char* opened = sqlite3_db_filename(handle, "main");
    realPath = opened && *opened ? QString::fromUtf8(opened) : path;
    dropForeignLog();
    const bool hadLog = identityOf(logPath(realPath)).has_value();
    const bool hadSharedMemory = identityOf(sharedMemoryPath(realPath)).has_value();
    try {
        setUp(refusal);
    } catch (const DatabaseError&) {
        // An opening that failed (a full disk has no room for the shared memory) leaves nothing
        // of its own beside the file: no empty log, no shared memory begun.
        connection.reset();
        if (const auto logFile = stateOf(logPath(realPath)); !hadLog && logFile && !logFile->size)
            removeIfSame(logPath(realPath), logFile->identity);
        if (!hadSharedMemory)
            removeIfSame(sharedMemoryPath(realPath), identityOf(sharedMemoryPath(realPath)));
        throw;
    }
    // Replaces SQLite's own automatic checkpoint, so that each checkpoint keeps the owner record.
    sqlite3_wal_hook(handle, &DatabasePool::logWritten, this);
    int moved = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    if (!moved)
        file = stateOf(path);
    if (const auto logFile = stateOf(logPath(realPath))) {
        log = logFile->identity;
        logFrames =
            int(qMax<qint64>(0, logFile->size - logHeaderBytes) / (frameHeaderBytes + pageBytes));
    }
    sharedMemory = identityOf(sharedMemoryPath(realPath));
    // A file that is not written gets no log of this connection's to keep a record of.
    if (refused)
        return;
    openOwnerRecord();
    if (file)
        writeOwnerRecord(file);
    quietTimer = std::make_unique<QTimer>();
    quietTimer->setSingleShot(true);
    quietTimer->setInterval(quietTime);
    QObject::connect(quietTimer.get(), &QTimer::timeout, [this] { writesWentQuiet(); });
    // A log a crash left is copied into the file as soon as a burst of writes would be.
    if (logFrames > 0 && QAbstractEventDispatcher::instance())
        quietTimer->start();
}

void DatabasePool::setUp(const WriteRefusal& refusal) {
    // What the file is, before anything could change it: switching a file to the write-ahead log
    // rewrites its header.
    if (refusal)
        refused = read([&refusal](Database& db) { return refusal(db); });
    guarded(connection->getHandle(), [&] {
        if (!refused)
            connection->exec("PRAGMA journal_mode = WAL");
        // A commit is in the log, and so survives the process, when COMMIT returns; the log
        // is synced at checkpoints only, so a power cut may lose the commits since the last
        // one. Checkpoints come every 100 log pages (logWritten), once writes went quiet,
        // and on closing.
        connection->exec("PRAGMA synchronous = NORMAL");
        // After a checkpoint the log is cut back as it starts again instead of keeping its
        // room for the rest of the session. On a nearly full disk it is emptied before each
        // write (beforeWriting), and a write that finds the disk full empties it and runs
        // again (DatabaseQueue::write).
        connection->exec("PRAGMA journal_size_limit = 0");
        // Opens the log and the shared memory, so that they are known as this file's.
        connection->exec("SELECT count(*) FROM sqlite_master");
        pageBytes = connection->execAndGet("PRAGMA page_size").getInt();
    });
}

DatabasePool::~DatabasePool() {
    close();
}

void DatabasePool::dropForeignLog() {
    const QString logFile = logPath(realPath);
    const auto logState = stateOf(logFile);
    if (!logState || logState->size <= logHeaderBytes)
        return; // no frame to copy into anything
    const int fd = ::open(QFile::encodeName(ownerRecordPath(realPath)).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    const auto record = readOwnerRecord(fd);
    if (fd >= 0)
        ::close(fd);
    // Without a record nothing says which file the log was written for; a checkpoint under way
    // had begun to write the log into the file, which needs the rest of it.
    if (!record || record->checkpointing)
        return;
    if (const auto now = stateOf(realPath); now && namesFile(*record, *now))
        return;
    removeIfSame(logFile, logState->identity);
    removeIfSame(sharedMemoryPath(realPath), identityOf(sharedMemoryPath(realPath)));
    qWarning().noquote() << u"Removed the write-ahead log beside %1 unread: it was written for a "
                            u"file that is no longer there"_s.arg(realPath);
}

void DatabasePool::openOwnerRecord() {
    const QByteArray name = QFile::encodeName(ownerRecordPath(realPath));
    const auto openRecord = [&name] {
        return ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    };
    ownerRecord = openRecord();
    if (ownerRecord < 0) {
        // Something that is no record of this app's lies there (a link, a file it may not write):
        // left, it would be read as the record at the next start.
        ::unlink(name.constData());
        ownerRecord = openRecord();
    }
    struct stat info {};
    if (ownerRecord >= 0 && ::fstat(ownerRecord, &info) == 0)
        ownerRecordFile = FileIdentity{quint64(info.st_dev), quint64(info.st_ino)};
}

void DatabasePool::writeOwnerRecord(const std::optional<FileState>& state) {
    if (ownerRecord < 0)
        return;
    OwnerRecord record{};
    std::memcpy(record.magic, ownerMagic, sizeof ownerMagic);
    record.version = ownerVersion;
    record.checkpointing = state ? 0 : 1;
    record.writer = qint64(::getpid());
    if (state) {
        record.device = state->identity.device;
        record.inode = state->identity.inode;
        record.size = state->size;
        record.modifiedNs = state->modifiedNs;
    }
    bool written = ::pwrite(ownerRecord, &record, sizeof record, 0) == ssize_t(sizeof record);
    // The mark of a checkpoint is on the disk before the checkpoint writes the file, so that after
    // a power cut no record names a file that a checkpoint had begun to change.
    if (written && !state)
        written = ::fdatasync(ownerRecord) == 0;
    // A record that cannot be kept is removed: without one, a log is left to SQLite as it is.
    if (!written)
        removeOwnerRecord();
}

void DatabasePool::removeOwnerRecord() {
    if (ownerRecord >= 0)
        ::close(ownerRecord);
    ownerRecord = -1;
    removeIfSame(ownerRecordPath(realPath), ownerRecordFile);
    ownerRecordFile.reset();
}

int DatabasePool::logWritten(void* pool, sqlite3*, const char*, int frames) {
    auto* self = static_cast<DatabasePool*>(pool);
    self->logFrames = frames;
    if (frames >= checkpointFrames)
        self->checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    if (self->quietTimer && QAbstractEventDispatcher::instance())
        self->quietTimer->start();
    return SQLITE_OK;
}

bool DatabasePool::checkpoint(int mode) noexcept {
    if (!connection)
        return false;
    writeOwnerRecord(std::nullopt);
    const int result =
        sqlite3_wal_checkpoint_v2(connection->getHandle(), nullptr, mode, nullptr, nullptr);
    if (result == SQLITE_OK && mode == SQLITE_CHECKPOINT_TRUNCATE)
        logFrames = 0;
    // The file as this checkpoint left it; a file that is no longer the one at the path keeps
    // what was known of it.
    if (const auto now = stateOf(filePath); now && file && now->identity == file->identity)
        file = now;
    if (file)
        writeOwnerRecord(file);
    return result == SQLITE_OK;
}

bool DatabasePool::emptyLog() noexcept {
    return checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void DatabasePool::beforeWriting() {
    if (refused)
        throw DatabaseError(*refused);
    // The room a write of a few pages takes in the log, with some to spare.
    constexpr quint64 writeRoom = 64 * 1024;
    if (!roomReportTrusted || logFrames == 0)
        return;
    const auto room = reportedRoom(realPath);
    const quint64 logBytes = logHeaderBytes + quint64(logFrames) * (frameHeaderBytes + pageBytes);
    if (!room || *room >= logBytes + writeRoom)
        return;
    emptyLog();
    if (const auto after = reportedRoom(realPath); after && *after <= *room)
        roomReportTrusted = false;
}

bool DatabasePool::fileReplaced() {
    if (!connection || !file)
        return true;
    const auto now = stateOf(filePath);
    if (!now || now->identity != file->identity)
        return true;
    if (*now == *file)
        return false;
    // The content changed, not through this connection: through another running copy of the app
    // sharing the log (its checkpoint is under way, or its record names the file as it is now),
    // or by a file copied over this one.
    const auto record = readOwnerRecord(ownerRecord);
    if (record && record->checkpointing && record->writer > 0 &&
        record->writer != qint64(::getpid()) && ::kill(pid_t(record->writer), 0) == 0)
        return false;
    if (record && namesFile(*record, *now)) {
        file = now;
        return false;
    }
    return true;
}

void DatabasePool::writesWentQuiet() {
    if (!connection)
        return;
    if (fileReplaced())
        close();
    else
        checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

void DatabasePool::close() {
    if (quietTimer)
        quietTimer->stop();
    if (!connection)
        return;
    sqlite3* handle = connection->getHandle();
    const auto now = stateOf(filePath);
    const bool sameFile = file && now && now->identity == file->identity;
    if (sameFile && !fileReplaced()) {
        // Closing copies the log into the file and removes it and the shared memory.
        writeOwnerRecord(std::nullopt);
        connection.reset();
        removeOwnerRecord();
        return;
    }
    if (sameFile) {
        // The file's content was changed under the connection (a backup copied over it): the log
        // belongs to the content that is gone, and nothing of it is written into the file.
        sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } else {
        // SQLite neither checkpoints a file that moved when it closes nor removes its log, and
        // the next connection to the path would replay that log into whatever file stands there
        // now. The checkpoint goes through this connection's own handle of the old file; when it
        // fails, the log is dropped rather than left for another file.
        sqlite3_wal_checkpoint_v2(handle, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    connection.reset();
    removeIfSame(logPath(realPath), log);
    removeIfSame(sharedMemoryPath(realPath), sharedMemory);
    removeOwnerRecord();
}
