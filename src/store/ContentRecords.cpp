#include "store/ContentRecords.h"

#include "store/ContentSchema.h"
#include "store/DatabaseNames.h"

#include <QHash>

#include <iterator>

using namespace ContentSchema;

namespace {
QString columnOf(const Field& field) {
    return QLatin1String(field.column);
}
} // namespace

// A record's `Columns` names the columns of its schema, in their order; the reads and encodes go
// by the schema itself. A field added to the schema without its case stops the build here.
static_assert(std::size(StateFields::all) == std::size_t(State::Columns::details) + 1);
static_assert(std::size(QuestionFields::all) ==
              std::size_t(PracticeQuestion::Columns::category) + 1);
static_assert(std::size(SignFields::all) == std::size_t(TrafficSign::Columns::category) + 1);

State::State(const Row& row)
    : id(row.integer(StateFields::id.column)), title(row.text(StateFields::title.column)),
      total(row.integer(StateFields::total.column)),
      correct(row.integer(StateFields::correct.column)) {}

QString State::tableName() {
    return stateTable;
}

void State::encode(ColumnValues& container) const {
    container.set(columnOf(StateFields::id), qint64(id));
    container.set(columnOf(StateFields::title), title);
    container.set(columnOf(StateFields::total), qint64(total));
    container.set(columnOf(StateFields::correct), qint64(correct));
}

PracticeQuestion::PracticeQuestion(const Row& row)
    : id(row.integer(QuestionFields::id.column)),
      question(row.text(QuestionFields::question.column)),
      answer(row.text(QuestionFields::answer.column)), a(row.text(QuestionFields::a.column)),
      b(row.text(QuestionFields::b.column)), c(row.text(QuestionFields::c.column)),
      d(row.text(QuestionFields::d.column)), image(row.text(QuestionFields::image.column)),
      exp(row.text(QuestionFields::exp.column)),
      category(row.text(QuestionFields::category.column)) {}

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
    container.set(columnOf(QuestionFields::id), qint64(id));
    container.set(columnOf(QuestionFields::question), question);
    container.set(columnOf(QuestionFields::answer), answer);
    container.set(columnOf(QuestionFields::a), a);
    container.set(columnOf(QuestionFields::b), b);
    container.set(columnOf(QuestionFields::c), c);
    container.set(columnOf(QuestionFields::d), d);
    container.set(columnOf(QuestionFields::image), image);
    container.set(columnOf(QuestionFields::exp), exp);
    container.set(columnOf(QuestionFields::category), category);
}

TrafficSign::TrafficSign(const Row& row)
    : id(row.integer(SignFields::id.column)), image(row.text(SignFields::image.column)),
      details(row.text(SignFields::details.column)),
      category(row.text(SignFields::category.column)) {}

QString TrafficSign::tableName() {
    return trafficSignTableName();
}

void TrafficSign::encode(ColumnValues& container) const {
    container.set(columnOf(SignFields::id), qint64(id));
    container.set(columnOf(SignFields::image), image);
    container.set(columnOf(SignFields::details), details);
    container.set(columnOf(SignFields::category), category);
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
    db.forEachRow(
        QStringLiteral("SELECT id FROM ") + Database::quoted(PracticeQuestion::tableName()), {},
        [&ids](const Row& row) { ids.append(row.integer(QuestionFields::id.column)); });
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
