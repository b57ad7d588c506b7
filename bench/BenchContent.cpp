#include "BenchContent.h"

#include "platform/Bundle.h"
#include "store/ContentSchema.h"
#include "store/DatabaseNames.h"

#include <QFile>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>

QList<PracticeQuestion> makeQuestions(int n) {
    QList<PracticeQuestion> questions;
    questions.reserve(n);
    for (int id = 1; id <= n; ++id) {
        const QString number = QString::number(id);
        questions.append(PracticeQuestion(
            id,
            QStringLiteral("What does road rule %1 ask of a driver at a marked crossing?")
                .arg(number),
            QString::number(id % 4 + 1), QStringLiteral("Stop fully ") + number,
            QStringLiteral("Slow down ") + number, QStringLiteral("Sound the horn ") + number,
            QStringLiteral("Keep going ") + number, {},
            QStringLiteral("Drivers yield to pedestrians at marked crosswalks."),
            QStringLiteral("rules")));
    }
    return questions;
}

QList<PracticeQuestionState> makeStates(const QList<PracticeQuestion>& questions) {
    QList<PracticeQuestionState> states;
    states.reserve(questions.size());
    // Stored in reverse, so that pairing cannot rely on both lists sharing an order.
    for (auto q = questions.crbegin(); q != questions.crend(); ++q)
        states.append(PracticeQuestionState(q->id, q->id % 7 == 0, q->id % 2 == 0, q->id % 5 == 0,
                                            QStringLiteral("en")));
    return states;
}

namespace {

// Binds a record's values, in the order it encodes them (the schema's), to the statement.
void bindRecord(SQLite::Statement& insert, const Record& record) {
    ColumnValues values;
    record.encode(values);
    int column = 1;
    for (const auto& [name, value] : values.all()) {
        if (value.typeId() == QMetaType::LongLong)
            insert.bind(column++, int64_t(value.toLongLong()));
        else
            insert.bind(column++, value.toString().toStdString());
    }
}

} // namespace

// In DELETE journal mode and one transaction, as the builder writes it.
void writeContentDatabase(const QString& path, const QList<PracticeQuestion>& questions) {
    using namespace ContentSchema;
    QFile::remove(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = DELETE");
    SQLite::Transaction transaction(db);
    db.exec(createTableStatement(StateFields::table, StateFields::all));
    for (const char* table : {QuestionFields::tableEn, QuestionFields::tableEs})
        db.exec(createTableStatement(table, QuestionFields::all));
    for (const char* table : {SignFields::tableEn, SignFields::tableEs})
        db.exec(createTableStatement(table, SignFields::all));
    SQLite::Statement state(db, insertStatement(StateFields::table, StateFields::all));
    for (int id = 1; id <= 3; ++id) {
        bindRecord(state, State(id, QStringLiteral("STATE %1").arg(id), 20 + 10 * id, 16 + 8 * id));
        state.exec();
        state.reset();
    }
    SQLite::Statement insert(db, insertStatement(QuestionFields::tableEn, QuestionFields::all));
    for (const PracticeQuestion& q : questions) {
        bindRecord(insert, q);
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void writeProgressRows(const QList<PracticeQuestionState>& states) {
    openProgressQueue()->write([&states](Database& db) {
        db.create(defineQuestionStateTable(questionStateTableName()));
        for (PracticeQuestionState state : states)
            db.insert(state);
    });
}

BenchBank::BenchBank() {
    env.linkBundleResources();
}

void BenchBank::use(int size) {
    if (size == current)
        return;
    if (size == 0)
        env.useBuiltBundle();
    else
        Bundle::main().setResourcePath(env.bundlePath());
    env.reset();
    if (size == 0) {
        writeProgressRows(makeStates(fetchQuestions()));
    } else {
        const QList<PracticeQuestion> questions = makeQuestions(size);
        writeContentDatabase(env.bundlePath() + QStringLiteral("/rok_exam.db"), questions);
        writeProgressRows(makeStates(questions));
    }
    current = size;
}

void addSizeRows(bool withReal) {
    QTest::addColumn<int>("size");
    if (withReal)
        QTest::newRow("real") << 0;
    for (int size : {400, 4000, 20000})
        QTest::newRow(QByteArray::number(size).constData()) << size;
}
