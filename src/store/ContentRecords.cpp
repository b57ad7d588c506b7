#include "store/ContentRecords.h"

#include "store/DatabaseNames.h"

#include <QHash>

State::State(const Row& row)
    : id(row.integer("id")), title(row.text("category")), total(row.integer("image")),
      correct(row.integer("details")) {}

QString State::tableName() {
    return stateTable;
}

void State::encode(ColumnValues& container) const {
    container.set(QStringLiteral("id"), qint64(id));
    container.set(QStringLiteral("category"), title);
    container.set(QStringLiteral("image"), qint64(total));
    container.set(QStringLiteral("details"), qint64(correct));
}

PracticeQuestion::PracticeQuestion(const Row& row)
    : id(row.integer("id")), question(row.text("question")), answer(row.text("answer")),
      a(row.text("a")), b(row.text("b")), c(row.text("c")), d(row.text("d")),
      image(row.text("image")), exp(row.text("exp")), category(row.text("category")) {}

PracticeQuestion::PracticeQuestion(int64_t id, QString question, QString answer, QString a,
                                   QString b, QString c, QString d, QString image, QString exp,
                                   QString category)
    : id(id), question(std::move(question)), answer(std::move(answer)), a(std::move(a)),
      b(std::move(b)), c(std::move(c)), d(std::move(d)), image(std::move(image)),
      exp(std::move(exp)), category(std::move(category)) {}

QString PracticeQuestion::option(int number) const {
    switch (number) {
    case 1:
        return a;
    case 2:
        return b;
    case 3:
        return c;
    case 4:
        return d;
    default:
        return {};
    }
}

int PracticeQuestion::rightOptionNumber() const {
    // Exactly one digit: " 1" or "01" name no option.
    if (answer.size() != 1 || answer.at(0) < u'1' || answer.at(0) > u'4')
        return 0;
    return answer.at(0).digitValue();
}

std::optional<QString> PracticeQuestion::rightOptionText() const {
    const int number = rightOptionNumber();
    if (number == 0)
        return std::nullopt;
    return option(number);
}

QString PracticeQuestion::tableName() {
    return questionTableName();
}

void PracticeQuestion::encode(ColumnValues& container) const {
    container.set(QStringLiteral("id"), qint64(id));
    container.set(QStringLiteral("question"), question);
    container.set(QStringLiteral("answer"), answer);
    container.set(QStringLiteral("a"), a);
    container.set(QStringLiteral("b"), b);
    container.set(QStringLiteral("c"), c);
    container.set(QStringLiteral("d"), d);
    container.set(QStringLiteral("image"), image);
    container.set(QStringLiteral("exp"), exp);
    container.set(QStringLiteral("category"), category);
}

TrafficSign::TrafficSign(const Row& row)
    : id(row.integer("id")), image(row.text("image")), details(row.text("details")),
      category(row.text("category")) {}

QString TrafficSign::tableName() {
    return trafficSignTableName();
}

void TrafficSign::encode(ColumnValues& container) const {
    container.set(QStringLiteral("id"), qint64(id));
    container.set(QStringLiteral("image"), image);
    container.set(QStringLiteral("details"), details);
    container.set(QStringLiteral("category"), category);
}

std::unique_ptr<DatabaseQueue> openContentDatabase() {
    return std::make_unique<DatabaseQueue>(contentDatabasePath(), DatabaseQueue::Mode::ReadOnly);
}

QList<State> fetchStates(Database& db) {
    return db.fetchAll<State>();
}

QList<PracticeQuestion> fetchQuestions(Database& db) {
    return db.fetchAll<PracticeQuestion>();
}

QList<int64_t> fetchQuestionIds(Database& db) {
    QList<int64_t> ids;
    db.forEachRow(QStringLiteral("SELECT id FROM ") +
                      Database::quoted(PracticeQuestion::tableName()),
                  {}, [&ids](const Row& row) { ids.append(row.integer("id")); });
    return ids;
}

QList<PracticeQuestion> fetchQuestionsWithIds(Database& db, const QList<int64_t>& ids) {
    // Read in batches that stay well below SQLite's limit of bound values, then put in order.
    constexpr qsizetype batch = 500;
    QHash<int64_t, PracticeQuestion> byId;
    byId.reserve(ids.size());
    for (qsizetype from = 0; from < ids.size(); from += batch) {
        const QList<int64_t> part = ids.mid(from, batch);
        QVariantList arguments;
        arguments.reserve(part.size());
        for (int64_t id : part)
            arguments.append(qint64(id));
        QString marks = QStringLiteral("?");
        marks += QStringLiteral(", ?").repeated(part.size() - 1);
        for (PracticeQuestion& question : db.fetchAll<PracticeQuestion>(
                 QStringLiteral("SELECT * FROM ") +
                     Database::quoted(PracticeQuestion::tableName()) +
                     QStringLiteral(" WHERE id IN (") + marks + QLatin1Char(')'),
                 arguments))
            byId.insert(question.id, std::move(question));
    }
    QList<PracticeQuestion> questions;
    questions.reserve(byId.size());
    for (int64_t id : ids) {
        const auto found = byId.constFind(id);
        if (found != byId.cend())
            questions.append(*found);
    }
    return questions;
}

QList<TrafficSign> fetchSigns(Database& db) {
    return db.fetchAll<TrafficSign>();
}

QList<TrafficSign> fetchSignsOfCategory(Database& db, const QString& category) {
    return db.fetchAll<TrafficSign>(QStringLiteral("SELECT * FROM ") +
                                        Database::quoted(trafficSignTableName()) +
                                        QStringLiteral(" WHERE category = ?"),
                                    {category});
}

namespace {
template <class F> auto readContent(F&& load) {
    return openContentDatabase()->read(load);
}
} // namespace

QList<State> fetchStates() {
    return readContent([](Database& db) { return fetchStates(db); });
}

QList<PracticeQuestion> fetchQuestions() {
    return readContent([](Database& db) { return fetchQuestions(db); });
}

QList<TrafficSign> fetchSigns() {
    return readContent([](Database& db) { return fetchSigns(db); });
}

QList<TrafficSign> fetchSignsOfCategory(const QString& category) {
    return readContent([&category](Database& db) { return fetchSignsOfCategory(db, category); });
}
