#include "platform/Database.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

struct Item final : Record {
    explicit Item(const Row& row)
        : key(row.integer("key")), flag(row.boolean("flag")), name(row.text("name")) {}
    Item(int64_t key, bool flag, QString name) : key(key), flag(flag), name(std::move(name)) {}
    static QString tableName() { return QStringLiteral("item"); }
    void encode(ColumnValues& container) const override {
        container.set(QStringLiteral("key"), qint64(key));
        container.set(QStringLiteral("flag"), flag);
        container.set(QStringLiteral("name"), name);
    }
    void didInsert(int64_t rowid) override { insertedRowid = rowid; }

    int64_t key;
    bool flag;
    QString name;
    int64_t insertedRowid = -1;
};

TableDefinition itemTable() {
    return {QStringLiteral("item"),
            {{QStringLiteral("key")},
             {QStringLiteral("flag"), ColumnType::Boolean},
             {QStringLiteral("name"), ColumnType::Text}},
            {QStringLiteral("key")}};
}

} // namespace

class TestDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    std::unique_ptr<DatabaseQueue> queue;

    QString path() const { return dir.filePath(QStringLiteral("test.db")); }

private slots:
    void init() {
        QFile::remove(path());
        queue = std::make_unique<DatabaseQueue>(path());
        queue->write([](Database& db) { db.create(itemTable()); });
    }
    void cleanup() { queue.reset(); }

    void createsTableFromDefinition() {
        QVERIFY(queue->read([](Database& db) { return db.tableExists(QStringLiteral("item")); }));
        QVERIFY(!queue->read([](Database& db) { return db.tableExists(QStringLiteral("other")); }));
        const QList<ColumnInfo> columns =
            queue->read([](Database& db) { return db.columns(QStringLiteral("item")); });
        QCOMPARE(columns.size(), 3);
        QCOMPARE(columns.at(0).name, QStringLiteral("key"));
        QCOMPARE(columns.at(0).type, QString());
        QCOMPARE(columns.at(0).primaryKeyIndex, 1);
        QCOMPARE(columns.at(1).type, QStringLiteral("BOOLEAN"));
        QCOMPARE(columns.at(2).type, QStringLiteral("TEXT"));
        QCOMPARE(columns.at(2).primaryKeyIndex, 0);
    }

    void insertsUpdatesAndSaves() {
        const int64_t big = std::numeric_limits<int64_t>::max();
        queue->write([&](Database& db) {
            Item first(big, true, QStringLiteral("first"));
            db.insert(first);
            QCOMPARE(first.insertedRowid, 1);
            Item missing(7, false, QStringLiteral("x"));
            QVERIFY(!db.update(missing));
            Item second(2, false, QStringLiteral("second"));
            db.save(second); // inserts
            second.name = QStringLiteral("renamed");
            db.save(second); // updates
        });
        const QList<Item> items = queue->read([](Database& db) { return db.fetchAll<Item>(); });
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).key, big);
        QVERIFY(items.at(0).flag);
        QCOMPARE(items.at(1).name, QStringLiteral("renamed"));
        const QList<Item> selected = queue->read([](Database& db) {
            return db.fetchAll<Item>(
                QStringLiteral("SELECT * FROM item WHERE key = ? AND flag = ?"),
                {qint64(2), false});
        });
        QCOMPARE(selected.size(), 1);
    }

    void updateChangesWritesOnlyChangedColumns() {
        queue->write([](Database& db) {
            Item item(1, false, QStringLiteral("a"));
            db.insert(item);
        });
        queue->write([](Database& db) {
            Item stale(1, false, QStringLiteral("stale"));
            QVERIFY(db.updateChanges(stale, [](Item& i) { i.flag = true; }));
            QVERIFY(!db.updateChanges(stale, [](Item&) {}));
        });
        const Item item = queue->read([](Database& db) { return db.fetchAll<Item>().first(); });
        QVERIFY(item.flag);
        QCOMPARE(item.name, QStringLiteral("a")); // the stale name was not written
    }

    void failedWriteRollsBack_data() {
        QTest::addColumn<bool>("sqlFailure");
        QTest::newRow("database error") << true;
        QTest::newRow("other exception") << false;
    }
    void failedWriteRollsBack() {
        QFETCH(bool, sqlFailure);
        auto attempt = [&] {
            queue->write([&](Database& db) {
                Item item(1, true, QStringLiteral("lost"));
                db.insert(item);
                if (sqlFailure)
                    db.insert(item); // duplicate key
                else
                    throw std::logic_error("stop");
            });
        };
        if (sqlFailure)
            QVERIFY_THROWS_EXCEPTION(DatabaseError, attempt());
        else
            QVERIFY_THROWS_EXCEPTION(std::logic_error, attempt());
        QCOMPARE(queue->read([](Database& db) { return db.fetchAll<Item>().size(); }), 0);
        // The connection stays usable.
        queue->write([](Database& db) {
            Item item(1, true, QStringLiteral("kept"));
            db.insert(item);
        });
        QCOMPARE(queue->read([](Database& db) { return db.fetchAll<Item>().size(); }), 1);
    }

    void readBlocksAndReadOnlyConnectionsCannotWrite() {
        auto insertIn = [](DatabaseQueue& q, bool inRead) {
            auto block = [](Database& db) {
                db.execute(QStringLiteral("INSERT INTO item VALUES (?, ?, ?)"), {1, true, "x"});
            };
            inRead ? q.read(block) : q.write(block);
        };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, insertIn(*queue, true));
        queue.reset();
        DatabaseQueue readOnly(path(), DatabaseQueue::Mode::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, insertIn(readOnly, false));
    }

    void openFailuresThrow() {
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 DatabaseQueue(dir.filePath(QStringLiteral("absent.db")),
                                               DatabaseQueue::Mode::ReadOnly));
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 DatabaseQueue(dir.filePath(QStringLiteral("no/such/dir.db"))));
    }

    // Text comes back exactly as stored, whatever its characters and length.
    void textRoundTrips_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("accents") << QStringLiteral("Dé vuelta a la derecha en ALTO, señal");
        QTest::newRow("outside the basic plane") << QStringLiteral("\U0001F6A6 light");
        QTest::newRow("NUL inside")
            << QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    }
    void textRoundTrips() {
        QFETCH(QString, text);
        queue->write([&](Database& db) {
            Item item(1, false, text);
            db.insert(item);
        });
        const QList<Item> items = queue->read([](Database& db) { return db.fetchAll<Item>(); });
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().name, text);
        QCOMPARE(items.first().key, 1);
    }

    void poolUsesWriteAheadLog() {
        queue.reset();
        { DatabasePool pool(path()); }
        // The journal mode belongs to the file: a later plain connection sees it.
        DatabaseQueue plain(path());
        struct Mode final : Record {
            explicit Mode(const Row& row) : value(row.text("journal_mode")) {}
            void encode(ColumnValues&) const override {}
            QString value;
        };
        const QList<Mode> modes = plain.read(
            [](Database& db) { return db.fetchAll<Mode>(QStringLiteral("PRAGMA journal_mode")); });
        QCOMPARE(modes.first().value, QStringLiteral("wal"));
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
