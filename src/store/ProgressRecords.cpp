#include "store/ProgressRecords.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"
#include "store/SettingsKeys.h"

PracticeQuestionState::PracticeQuestionState(const Row& row)
    : questionId(row.integer("questionId")), favorited(row.boolean("favorited")),
      practiced(row.boolean("practiced")), quiz(row.boolean("quiz")), locale(row.text("locale")) {}

QString PracticeQuestionState::tableName() {
    return questionTableName();
}

void PracticeQuestionState::encode(ColumnValues& container) const {
    container.set(QStringLiteral("questionId"), qint64(questionId));
    container.set(QStringLiteral("favorited"), favorited);
    container.set(QStringLiteral("practiced"), practiced);
    container.set(QStringLiteral("quiz"), quiz);
    container.set(QStringLiteral("locale"), locale);
}

QuestionMarks::QuestionMarks(const Row& row)
    : questionId(row.integer("questionId")), favorited(row.boolean("favorited")),
      practiced(row.boolean("practiced")), quiz(row.boolean("quiz")) {}

QString QuestionMarks::tableName() {
    return questionTableName();
}

void QuestionMarks::encode(ColumnValues& container) const {
    container.set(QStringLiteral("questionId"), qint64(questionId));
    container.set(QStringLiteral("favorited"), favorited);
    container.set(QStringLiteral("practiced"), practiced);
    container.set(QStringLiteral("quiz"), quiz);
}

TrafficSignState::TrafficSignState(const Row& row)
    : signId(row.integer("signId")), favorited(row.boolean("favorited")),
      locale(row.text("locale")) {}

QString TrafficSignState::tableName() {
    return trafficSignTableName();
}

void TrafficSignState::encode(ColumnValues& container) const {
    container.set(QStringLiteral("signId"), qint64(signId));
    container.set(QStringLiteral("favorited"), favorited);
    container.set(QStringLiteral("locale"), locale);
}

TableDefinition defineQuestionStateTable(const QString& table) {
    return {table,
            {{QStringLiteral("questionId")},
             {QStringLiteral("favorited"), ColumnType::Boolean},
             {QStringLiteral("practiced"), ColumnType::Boolean},
             {QStringLiteral("quiz"), ColumnType::Boolean},
             {QStringLiteral("locale"), ColumnType::Text}},
            {QStringLiteral("questionId")}};
}

TableDefinition defineSignStateTable(const QString& table) {
    return {table,
            {{QStringLiteral("signId")},
             {QStringLiteral("favorited"), ColumnType::Boolean},
             {QStringLiteral("locale"), ColumnType::Text}},
            {QStringLiteral("signId")}};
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
    if (!kept)
        kept = std::make_shared<DatabasePool>(progressDatabasePath());
    return kept;
}

void closeProgressQueue() {
    if (kept)
        kept->close();
    kept.reset();
}

namespace {
QString ensureQuestionStateTable(Database& db) {
    const QString table = questionTableName();
    if (!db.tableExists(table))
        db.create(defineQuestionStateTable(table));
    return table;
}

// Every row of the question state table of the current language as R; the table is made first
// when missing.
template <class R> QList<R> loadQuestionRows() {
    return openProgressQueue()->write([](Database& db) {
        ensureQuestionStateTable(db);
        return db.fetchAll<R>();
    });
}
} // namespace

QList<PracticeQuestionState> loadQuestionStates() {
    return loadQuestionRows<PracticeQuestionState>();
}

QList<QuestionMarks> loadQuestionMarks() {
    return loadQuestionRows<QuestionMarks>();
}

QList<PracticeQuestionState> loadWronglyAnsweredStates() {
    return openProgressQueue()->write([](Database& db) {
        const QString table = ensureQuestionStateTable(db);
        // The flag as a row's decoding reads it: its integer value, not zero.
        return db.fetchAll<PracticeQuestionState>(
            QStringLiteral("SELECT * FROM ") + Database::quoted(table) +
            QStringLiteral(" WHERE CAST(quiz AS INTEGER) != 0"));
    });
}

QList<PracticeQuestionState> loadQuestionStatesWithIds(const QList<int64_t>& ids) {
    if (ids.isEmpty())
        return {};
    QVariantList arguments;
    for (int64_t id : ids)
        arguments.append(qint64(id));
    const QString marks = QStringLiteral("?") + QStringLiteral(", ?").repeated(ids.size() - 1);
    return openProgressQueue()->write([&](Database& db) {
        const QString table = ensureQuestionStateTable(db);
        return db.fetchAll<PracticeQuestionState>(
            QStringLiteral("SELECT * FROM ") + Database::quoted(table) +
                QStringLiteral(" WHERE questionId IN (") + marks + QLatin1Char(')'),
            arguments);
    });
}

QList<TrafficSignState> loadSignStates(const QString& table) {
    return openProgressQueue()->write([&table](Database& db) {
        if (!db.tableExists(table))
            db.create(defineSignStateTable(table));
        return db.fetchAll<TrafficSignState>();
    });
}

namespace {

template <class R>
void writeRow(const QString& keyColumn, int64_t key, const R& fresh,
              const std::function<void(R&)>& change) {
    openProgressQueue()->write([&](Database& db) {
        QList<R> rows =
            db.fetchAll<R>(QStringLiteral("SELECT * FROM ") + Database::quoted(R::tableName()) +
                               QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = ?"),
                           {qint64(key)});
        if (!rows.isEmpty()) {
            db.updateChanges(rows.first(), change);
        } else {
            R row = fresh; // the block may run twice: `fresh` stays as it came
            change(row);
            db.save(row);
        }
    });
}

} // namespace

void writeQuestionState(int64_t questionId,
                        const std::function<void(PracticeQuestionState&)>& change) {
    writeRow(QStringLiteral("questionId"), questionId,
             PracticeQuestionState(questionId, false, false, false, languageSelectedKey().value()),
             change);
}

void writeSignState(int64_t signId, const std::function<void(TrafficSignState&)>& change) {
    writeRow(QStringLiteral("signId"), signId,
             TrafficSignState(signId, false, languageSelectedKey().value()), change);
}

namespace {
template <class R> void flipFavorite(R& row) {
    row.favorited = !row.favorited;
    row.locale = languageSelectedKey().value();
}
} // namespace

void toggleQuestionFavorite(int64_t questionId) {
    writeQuestionState(questionId, flipFavorite<PracticeQuestionState>);
}

void toggleSignFavorite(int64_t signId) {
    writeSignState(signId, flipFavorite<TrafficSignState>);
}

namespace {
bool reportingFailure(void (*toggle)(int64_t), int64_t id, const char* failureText) {
    try {
        toggle(id);
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(failureText, error);
        return false;
    }
}
} // namespace

bool toggleQuestionFavorite(int64_t questionId, const char* failureText) {
    return reportingFailure(toggleQuestionFavorite, questionId, failureText);
}

bool toggleSignFavorite(int64_t signId, const char* failureText) {
    return reportingFailure(toggleSignFavorite, signId, failureText);
}
