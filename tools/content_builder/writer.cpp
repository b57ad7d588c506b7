#include "writer.h"
#include "store/ContentSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <SQLiteCpp/SQLiteCpp.h>
#include <filesystem>

namespace {

using namespace ContentSchema;

// A table as the app reads it, its columns in the schema's order.
void writeTable(SQLite::Database& db, const char* table, Fields columns, const QList<Item>& items) {
    db.exec(createTableStatement(table, columns));
    SQLite::Statement insert(db, insertStatement(table, columns));
    for (const Item& item : items) {
        for (int i = 0; i < int(columns.size()); ++i) {
            if (columns[i].type == Type::Integer)
                insert.bind(i + 1, static_cast<int64_t>(item.number(columns[i])));
            else
                insert.bind(i + 1, item.text(columns[i]).toStdString());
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
            writeTable(db, StateFields::table, StateFields::all, content.states);
            writeTable(db, QuestionFields::tableEn, QuestionFields::all, content.questionsEn);
            writeTable(db, QuestionFields::tableEs, QuestionFields::all, content.questionsEs);
            writeTable(db, SignFields::tableEn, SignFields::all, content.signsEn);
            writeTable(db, SignFields::tableEs, SignFields::all, content.signsEs);
            transaction.commit();
        }
        std::filesystem::rename(temporary.toStdString(), target.absoluteFilePath().toStdString());
    } catch (const std::exception& error) {
        QFile::remove(temporary);
        return QStringLiteral("%1: %2").arg(path, QString::fromUtf8(error.what()));
    }
    return {};
}
