#include "writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>

namespace {

struct Column {
    const char* key; // field of the JSON item
    const char* name;
    bool integer;
};

// Tables and columns as the app reads them; "exam" keeps its historic column names.
const QList<Column> examColumns{{"id", "id", true},
                                {"title", "category", false},
                                {"total", "image", true},
                                {"correct", "details", true}};
const QList<Column> questionColumns{{"id", "id", true},          {"question", "question", false},
                                    {"answer", "answer", false}, {"a", "a", false},
                                    {"b", "b", false},           {"c", "c", false},
                                    {"d", "d", false},           {"image", "image", false},
                                    {"exp", "exp", false},       {"category", "category", false}};
const QList<Column> signColumns{{"id", "id", true},
                                {"image", "image", false},
                                {"details", "details", false},
                                {"category", "category", false}};

void writeTable(SQLite::Database& db, const char* table, const QList<Column>& columns,
                const QList<Item>& items) {
    QStringList definitions;
    QStringList names;
    for (const Column& column : columns) {
        const bool isId = QLatin1String(column.name) == QLatin1String("id");
        definitions << QStringLiteral("\"%1\" %2 NOT NULL%3")
                           .arg(column.name, column.integer ? "INTEGER" : "TEXT",
                                isId ? " PRIMARY KEY" : "");
        names << QStringLiteral("\"%1\"").arg(column.name);
    }
    db.exec(QStringLiteral("CREATE TABLE \"%1\" (%2)")
                .arg(table, definitions.join(", "))
                .toStdString());
    const QString placeholders = QStringList(names.size(), QStringLiteral("?")).join(", ");
    SQLite::Statement insert(db, QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                     .arg(table, names.join(", "), placeholders)
                                     .toStdString());
    for (const Item& item : items) {
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].integer)
                insert.bind(i + 1, static_cast<int64_t>(item.number(columns[i].key)));
            else
                insert.bind(i + 1, item.text(columns[i].key).toStdString());
        }
        insert.exec();
        insert.reset();
    }
}

} // namespace

QString writeDatabase(const Content& content, const QString& path) {
    const QFileInfo target(path);
    QDir().mkpath(target.absolutePath());
    const QString temporary = target.absoluteFilePath() + QStringLiteral(".part");
    QFile::remove(temporary);
    try {
        {
            SQLite::Database db(temporary.toStdString(),
                                SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("PRAGMA journal_mode = DELETE");
            SQLite::Transaction transaction(db);
            writeTable(db, "exam", examColumns, content.states);
            writeTable(db, "question_en", questionColumns, content.questionsEn);
            writeTable(db, "question_es", questionColumns, content.questionsEs);
            writeTable(db, "traffic_sign", signColumns, content.signsEn);
            writeTable(db, "traffic_sign_es", signColumns, content.signsEs);
            transaction.commit();
        }
        std::filesystem::rename(temporary.toStdString(), target.absoluteFilePath().toStdString());
    } catch (const std::exception& error) {
        QFile::remove(temporary);
        return QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what()));
    }
    return {};
}
