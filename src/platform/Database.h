#pragma once

// A small SQLite access layer over SQLiteCpp: connections that run read blocks and write
// transactions, table definitions, and records that decode from rows and encode into columns.
// Every failure surfaces as DatabaseError. SQL texts take table and column names from code only;
// every value is bound with "?".

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite
struct sqlite3;
class QTimer;

// A failure of the access layer: opening, preparing, stepping, or a write block that threw. The
// message is SQLite's own ("database or disk is full") where SQLite failed; where its error was the
// file system's refusal for want of room ("disk I/O error" after a write the full disk refused),
// the message names the full disk first: "the disk is full (disk I/O error)".
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, int code = 0, bool diskFull = false)
        : std::runtime_error(message), resultCode(code), diskFull(diskFull) {}
    // SQLite's extended result code; 0 when SQLite did not fail.
    int code() const { return resultCode; }
    // The disk, or the file's size limit, left no room for the write.
    bool noRoom() const;

private:
    int resultCode;
    bool diskFull;
};

// A row without a column a record reads, or with NULL in it.
class UndecodableRow : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One row of a running statement, read by column name, made once the statement has stepped. A
// missing column or a NULL throws UndecodableRow, which fetchAll handles as the record type asks.
class Row {
public:
    explicit Row(SQLite::Statement& statement);
    int64_t integer(const char* column) const;
    QString text(const char* column) const;
    bool boolean(const char* column) const { return integer(column) != 0; }
    // The row's first column and its value ("questionId 301"), to name the row in messages.
    QString identity() const;

private:
    // The position of the named column; a row of a statement shares its statement's names.
    int indexOf(const char* column) const;

    SQLite::Statement& statement;
    std::vector<const char*> names; // the statement's, alive until it ends or is finalised
};

// The container a record encodes itself into: column names with values, in order. Bools are
// stored as 1/0, integers as 64-bit integers, strings as text, a null QVariant as NULL.
class ColumnValues {
public:
    void set(const QString& column, const QVariant& value) { values.append({column, value}); }
    const QList<std::pair<QString, QVariant>>& all() const { return values; }
    QVariant value(const QString& column) const;

private:
    QList<std::pair<QString, QVariant>> values;
};

// What fetchAll does with a row that does not decode: Stop ends the process with a message naming
// the query and the column (for files the app ships, which must be whole); Skip leaves the row out
// with one console line naming the table and the row, and leaves the row itself as it is (for the
// learner's own file, which other programs may have written).
enum class UndecodableRows { Stop, Skip };

// Base of database records. A derived record also provides `static QString tableName()` (read at
// each use) and a constructor from a Row; a record that reads Skip also names its table.
class Record {
public:
    static constexpr UndecodableRows undecodableRows = UndecodableRows::Stop;
    virtual ~Record() = default;
    virtual void encode(ColumnValues& container) const = 0;
    // Called after an insert with the new row's rowid.
    virtual void didInsert(int64_t rowid) { Q_UNUSED(rowid) }
};

enum class ColumnType { None, Text, Boolean };

struct ColumnDefinition {
    QString name;
    ColumnType type = ColumnType::None;
};

struct TableDefinition {
    QString name;
    QList<ColumnDefinition> columns;
    QStringList primaryKey;
};

// One column as the table_info pragma reports it.
struct ColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    int primaryKeyIndex = 0; // 1-based position in the primary key, 0 when not part of it
};

// The connection as a read or write block sees it.
class Database {
public:
    explicit Database(SQLite::Database& connection) : connection(connection) {}

    bool tableExists(const QString& table);
    void create(const TableDefinition& definition);
    QList<ColumnInfo> columns(const QString& table);
    // Runs a statement that returns no rows; returns the number of changed rows.
    int execute(const QString& sql, const QVariantList& arguments = {});

    // Every row of `sql` (positional "?" arguments) decoded as R.
    template <class R> QList<R> fetchAll(const QString& sql, const QVariantList& arguments = {}) {
        QList<R> records;
        forEachRow(sql, arguments, [&records, &sql](const Row& row) {
            try {
                records.append(R(row));
            } catch (const UndecodableRow& error) {
                if constexpr (R::undecodableRows == UndecodableRows::Skip)
                    skipUndecodable(R::tableName(), row, error);
                else
                    stopAtUndecodable(sql, error);
            }
        });
        return records;
    }
    // Every row of R's table.
    template <class R> QList<R> fetchAll() {
        return fetchAll<R>(QStringLiteral("SELECT * FROM ") + quoted(R::tableName()));
    }

    template <class R> void insert(R& record) {
        record.didInsert(insertRow(R::tableName(), record));
    }
    // Writes every encoded column into the row with the record's primary key; false when there is
    // no such row.
    template <class R> bool update(const R& record) {
        return updateRow(R::tableName(), encoded(record), {});
    }
    // Updates the record's row, or inserts the record when there is none.
    template <class R> void save(R& record) {
        if (!update(record))
            insert(record);
    }
    // Applies `change` to the record and writes only the columns it changed; false when nothing
    // changed or there is no such row.
    template <class R, class F> bool updateChanges(R& record, F&& change) {
        const ColumnValues before = encoded(record);
        change(record);
        const ColumnValues after = encoded(record);
        QStringList changed;
        for (const auto& [column, value] : after.all()) {
            if (before.value(column) != value)
                changed.append(column);
        }
        return !changed.isEmpty() && updateRow(R::tableName(), after, changed);
    }

    // Hands every row of `sql` to `handle`, for reads that need no whole record.
    void forEachRow(const QString& sql, const QVariantList& arguments,
                    const std::function<void(const Row&)>& handle);

    // A table or column name as an SQL identifier.
    static QString quoted(const QString& identifier);

private:
    static ColumnValues encoded(const Record& record) {
        ColumnValues values;
        record.encode(values);
        return values;
    }
    static void skipUndecodable(const QString& table, const Row& row, const UndecodableRow& error);
    [[noreturn]] static void stopAtUndecodable(const QString& sql, const UndecodableRow& error);
    int64_t insertRow(const QString& table, const Record& record);
    bool updateRow(const QString& table, const ColumnValues& values, const QStringList& only);

    SQLite::Database& connection;
};

// A serial connection to a database file, open for the life of the object.
class DatabaseQueue {
public:
    // Snapshot reads the file alone, as a file no one changes while it is open: without locks and
    // without its write-ahead log or the log's shared memory, which a read-only folder or a full
    // disk cannot give a reader. Only for a file whose log is empty or absent.
    enum class Mode { ReadWrite, ReadOnly, Snapshot };
    // ReadWrite creates the file when missing. Throws DatabaseError when it cannot be opened.
    // A block waits up to two seconds for another connection's write to end.
    explicit DatabaseQueue(const QString& path, Mode mode = Mode::ReadWrite);
    virtual ~DatabaseQueue();
    DatabaseQueue(const DatabaseQueue&) = delete;
    DatabaseQueue& operator=(const DatabaseQueue&) = delete;

    // Runs `block` in a read-only transaction and returns its result.
    template <class F> auto read(F&& block) {
        Transaction transaction(*this, false);
        Database db(*connection);
        return block(db);
    }
    // Runs `block` in one transaction: committed when it returns, rolled back when it throws.
    // When the disk has no room for it, the write-ahead log is emptied into the database and
    // the block runs once more, from the state before its first run: a block must not depend on
    // what that run changed outside the database.
    template <class F> auto write(F&& block) {
        try {
            return writeOnce(block);
        } catch (const DatabaseError& error) {
            if (!error.noRoom())
                throw;
            foundNoRoom();
            if (!emptyLog())
                throw;
        }
        return writeOnce(block);
    }

protected:
    // Copies the write-ahead log into the database and cuts the log to nothing, giving its room
    // back; false when that could not be done in full. A database without a log has nothing to
    // give.
    virtual bool emptyLog() noexcept;
    // Called before each write transaction begins.
    virtual void beforeWriting() {}
    // Called when a write failed for want of room, before the log is emptied for its second run.
    virtual void foundNoRoom() {}

    std::unique_ptr<SQLite::Database> connection;

private:
    template <class F> auto writeOnce(F& block) {
        beforeWriting();
        Transaction transaction(*this, true);
        Database db(*connection);
        if constexpr (std::is_void_v<decltype(block(db))>) {
            block(db);
            transaction.commit();
        } else {
            auto result = block(db);
            transaction.commit();
            return result;
        }
    }
    // Begins on construction; ends with a rollback unless committed.
    class Transaction {
    public:
        Transaction(DatabaseQueue& queue, bool writing);
        ~Transaction();
        void commit();

    private:
        DatabaseQueue& queue;
        bool writing;
        bool open = true;
    };
};

// A connection whose file is kept in write-ahead-log journal mode (a file it may write), meant to
// stay open from one operation to the next. The file at its path may be removed, renamed away,
// replaced or copied over while it is open (a backup restored, a sync tool, a copy put in place);
// the owner asks `fileReplaced()` before each use and then closes it and opens the path again. A
// symbolic link at the path is resolved once, when the connection opens: its log, shared memory and
// owner record lie beside the file itself.
//
// The log must never be read as the log of another file: SQLite copies whatever log lies beside a
// file into it when it opens it. So the connection
// - copies the log into the file and cuts it to nothing once writes have been quiet for
//   `quietTime`, and when it closes;
// - keeps an owner record beside the file ("<file>-walowner"): the file's identity, size and
//   modification time as a checkpoint of this app last left them, or, while a checkpoint runs,
//   that one is under way (written to the disk before the checkpoint writes the file). A log
//   found at opening whose file no longer matches its record, with no checkpoint under way, was
//   written for a file no longer there: it and its shared memory are removed unread. Without a
//   record (none was written), the log is left to SQLite as it is;
// - on closing a file whose content changed under it (`fileReplaced()`), writes none of its log
//   into it.
class DatabasePool final : public DatabaseQueue {
public:
    // Why the file found at the path is not to be written (another program's database, a layout
    // this app does not know); none when it may be. Asked in a read as the connection opens.
    using WriteRefusal = std::function<std::optional<std::string>(Database&)>;

    // With `refusal`, a file that it refuses is read and never written: its journal mode stays
    // as it is, no owner record is kept for it, and every write throws DatabaseError with the
    // refusal's reason before it begins.
    explicit DatabasePool(const QString& path, const WriteRefusal& refusal = {});
    ~DatabasePool() override;

    // How long after the last write the log is copied into the file and cut: long enough that a
    // learner's run of answers and hearts shares one checkpoint. Each checkpoint syncs three
    // times, and the write after it syncs the log's new header once more; after every short pause
    // that would be four syncs a write. Tests shorten it.
    static inline std::chrono::milliseconds quietTime{30000};

    const QString& path() const { return filePath; }
    // The file at the path is no longer the one this connection has open, or its content was
    // changed by something other than this app's checkpoints (a backup copied over it), or the
    // connection was closed.
    bool fileReplaced();
    // Closes the connection; later blocks throw DatabaseError. When the file was renamed away or
    // removed, its log is copied into the file the connection has open (which reaches that file
    // only, wherever it went); when its content was changed under the connection, its log is
    // dropped unwritten. Then the log, the shared memory and the owner record it used are removed
    // from beside the path, so that nothing of the old file is ever read as the log of the file
    // now there.
    void close();

    // Which file a path names, by device and inode.
    struct FileIdentity {
        quint64 device = 0;
        quint64 inode = 0;
        friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    };
    // A file's identity and what a change of its content changes: its size and modification time.
    struct FileState {
        FileIdentity identity;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        friend bool operator==(const FileState&, const FileState&) = default;
    };

private:
    // While the disk reports less room than the log holds (and a little more for the write),
    // checkpoints first: a checkpoint may need the file to grow by as much as the log holds, and
    // once the log has taken the last free bytes neither the write nor a checkpoint finds room. A
    // report that does not grow when the log is emptied is not the disk's room (some network and
    // quota file systems report none while writes succeed): it is not asked again until a write
    // actually finds no room.
    void beforeWriting() override;
    void foundNoRoom() override { roomReportTrusted = true; }
    bool emptyLog() noexcept override;
    // SQLite's report after each commit, with the frames the log now holds.
    static int logWritten(void* pool, sqlite3* connection, const char* database, int frames);
    // Copies the log into the file in `mode` (SQLite's checkpoint modes), with the owner record
    // marked while it runs; true when done in full.
    bool checkpoint(int mode) noexcept;
    // Once writes went quiet: the log is copied and cut, or the connection closed when its file
    // was replaced meanwhile.
    void writesWentQuiet();
    // Removes a log (and its shared memory) left beside the file for another file. Runs before
    // SQLite first reads the file.
    void dropForeignLog();
    // Asks `refusal` what the file is, then sets the connection up: the write-ahead log for a file
    // it may write, the syncs, the log's size; opens the log and the shared memory.
    void setUp(const WriteRefusal& refusal);
    void openOwnerRecord();
    // Writes the owner record: the file as `state` gives it, or a checkpoint under way (synced).
    void writeOwnerRecord(const std::optional<FileState>& state);
    void removeOwnerRecord();

    QString filePath;
    QString realPath; // the file itself, a symbolic link resolved
    // Why the file is not written, when it is not.
    std::optional<std::string> refused;
    // The database file as this connection last left it; none when unknown.
    std::optional<FileState> file;
    // The log and shared memory as they were opened; none when unknown.
    std::optional<FileIdentity> log;
    std::optional<FileIdentity> sharedMemory;
    std::optional<FileIdentity> ownerRecordFile;
    int ownerRecord = -1;
    int pageBytes = 4096;
    int logFrames = 0;
    bool roomReportTrusted = true;
    std::unique_ptr<QTimer> quietTimer;
};
