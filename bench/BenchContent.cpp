#include "BenchContent.h"

#include "platform/Bundle.h"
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

// The content database as the builder writes it (DELETE journal, one transaction).
void writeContent(const QString& path, const QList<PracticeQuestion>& questions) {
    QFile::remove(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("PRAGMA journal_mode = DELETE");
    SQLite::Transaction transaction(db);
    db.exec("CREATE TABLE \"exam\" (\"id\" INTEGER NOT NULL PRIMARY KEY, \"category\" TEXT NOT "
            "NULL, \"image\" INTEGER NOT NULL, \"details\" INTEGER NOT NULL)");
    for (const char* table : {"question_en", "question_es"})
        db.exec(std::string("CREATE TABLE \"") + table +
                "\" (\"id\" INTEGER NOT NULL PRIMARY KEY, \"question\" TEXT NOT NULL, \"answer\" "
                "TEXT NOT NULL, \"a\" TEXT NOT NULL, \"b\" TEXT NOT NULL, \"c\" TEXT NOT NULL, "
                "\"d\" TEXT NOT NULL, \"image\" TEXT NOT NULL, \"exp\" TEXT NOT NULL, "
                "\"category\" TEXT NOT NULL)");
    for (const char* table : {"traffic_sign", "traffic_sign_es"})
        db.exec(std::string("CREATE TABLE \"") + table +
                "\" (\"id\" INTEGER NOT NULL PRIMARY KEY, \"image\" TEXT NOT NULL, \"details\" "
                "TEXT NOT NULL, \"category\" TEXT NOT NULL)");
    SQLite::Statement state(db, "INSERT INTO \"exam\" VALUES (?, ?, ?, ?)");
    for (int id = 1; id <= 3; ++id) {
        state.bind(1, int64_t(id));
        state.bind(2, "STATE " + std::to_string(id));
        state.bind(3, int64_t(20 + 10 * id));
        state.bind(4, int64_t(16 + 8 * id));
        state.exec();
        state.reset();
    }
    SQLite::Statement insert(db,
                             "INSERT INTO \"question_en\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const PracticeQuestion& q : questions) {
        insert.bind(1, q.id);
        int column = 2;
        for (const QString* text :
             {&q.question, &q.answer, &q.a, &q.b, &q.c, &q.d, &q.image, &q.exp, &q.category})
            insert.bind(column++, text->toStdString());
        insert.exec();
        insert.reset();
    }
    transaction.commit();
}

void writeProgress(const QList<PracticeQuestionState>& states) {
    openProgressQueue()->write([&states](Database& db) {
        db.create(defineQuestionStateTable(questionTableName()));
        for (PracticeQuestionState state : states)
            db.insert(state);
    });
}

} // namespace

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
        writeProgress(makeStates(fetchQuestions()));
    } else {
        const QList<PracticeQuestion> questions = makeQuestions(size);
        writeContent(env.bundlePath() + QStringLiteral("/rok_exam.db"), questions);
        writeProgress(makeStates(questions));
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
