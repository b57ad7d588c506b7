#pragma once

// The study content: states, questions and traffic signs, read from the bundled content
// database, which is opened read-only and never written. Each record reads and encodes its
// columns as store/ContentSchema.h names them; `Columns` lists them in that order (nothing reads
// its cases; ContentRecords.cpp checks that it has one per column of the schema).

#include "platform/Database.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

struct State final : Record {
    enum class Columns { id, category, image, details };

    State() = default;
    explicit State(const Row& row);
    State(int64_t id, QString title, int64_t total, int64_t correct)
        : id(id), title(std::move(title)), total(total), correct(correct) {}
    static QString tableName();
    void encode(ColumnValues& container) const override;
    void didInsert(int64_t rowid) override { id = rowid; }

    int64_t id = 0;
    QString title;       // "category"
    int64_t total = 0;   // "image": questions in the state's exam
    int64_t correct = 0; // "details": right answers needed to pass
};

struct PracticeQuestion final : Record {
    enum class Columns { id, question, answer, a, b, c, d, image, exp, category };

    PracticeQuestion() = default;
    explicit PracticeQuestion(const Row& row);
    PracticeQuestion(int64_t id, QString question, QString answer, QString a, QString b, QString c,
                     QString d, QString image = {}, QString exp = {}, QString category = {});
    static QString tableName();
    void encode(ColumnValues& container) const override;
    void didInsert(int64_t rowid) override { id = rowid; }

    // Option `number`, 1 to 4 naming a to d; empty for any other number.
    QString option(int number) const;
    // The option the answer names (1 to 4), or 0 when the answer is not one of "1" to "4".
    int rightOptionNumber() const;
    // The text of the option the answer names; none when the answer names no option.
    std::optional<QString> rightOptionText() const;

    int64_t id = 0;
    QString question;
    QString answer;     // "1" to "4", naming a to d
    QString a, b, c, d; // d empty: a three-option question
    QString image;      // picture name; empty when none
    QString exp;
    QString category;
};

struct TrafficSign final : Record {
    enum class Columns { id, image, details, category };

    explicit TrafficSign(const Row& row);
    TrafficSign(int64_t id, QString image, QString details, QString category)
        : id(id), image(std::move(image)), details(std::move(details)),
          category(std::move(category)) {}
    static QString tableName();
    void encode(ColumnValues& container) const override;
    void didInsert(int64_t rowid) override { id = rowid; }

    int64_t id = 0;
    QString image;
    QString details; // the sign's name
    QString category;
};

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(PracticeQuestion)

// Opens the content database read-only (see contentDatabasePath for a missing file).
// Throws DatabaseError when it cannot be opened.
std::unique_ptr<DatabaseQueue> openContentDatabase();

// Loads for use inside a read block of the content database.
QList<State> fetchStates(Database& db);
QList<PracticeQuestion> fetchQuestions(Database& db);
// The ids of the questions, in the order fetchQuestions gives them: a cheap count and order for
// screens that read a question's text only when they show it.
QList<int64_t> fetchQuestionIds(Database& db);
// The questions with these ids, in the order of `ids`; an id with no question is left out.
QList<PracticeQuestion> fetchQuestionsWithIds(Database& db, const QList<int64_t>& ids);
QList<TrafficSign> fetchSigns(Database& db);
QList<TrafficSign> fetchSignsOfCategory(Database& db, const QString& category);

// The same loads as one operation each: open, read, let go. Throw DatabaseError.
QList<State> fetchStates();
QList<PracticeQuestion> fetchQuestions();
QList<TrafficSign> fetchSigns();
QList<TrafficSign> fetchSignsOfCategory(const QString& category);
