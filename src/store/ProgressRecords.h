#pragma once

// The learner's progress: one row per question (favourite, practised, last answer wrong) and per
// traffic sign (favourite), in the progress database "rok_exam_localdb" of the
// application-support folder. Each language keeps its own tables.

#include "platform/Database.h"

#include <QList>
#include <QString>

// A progress row that does not decode (written by anything else) reads as absent.
struct PracticeQuestionState final : Record {
    enum class Columns { questionId, favorited, practiced, quiz, locale };
    static constexpr UndecodableRows undecodableRows = UndecodableRows::Skip;

    explicit PracticeQuestionState(const Row& row);
    PracticeQuestionState(int64_t questionId, bool favorited, bool practiced, bool quiz,
                          QString locale)
        : questionId(questionId), favorited(favorited), practiced(practiced), quiz(quiz),
          locale(std::move(locale)) {}
    static QString tableName();
    void encode(ColumnValues& container) const override;
    // The key is the question's id, not the rowid: an insert leaves it as it is.

    int64_t questionId = 0;
    bool favorited = false;
    bool practiced = false;
    bool quiz = false; // the last practice answer was wrong
    QString locale;
};

// The three marks of a question's row without its language: the light read of the whole table
// that the exam dashboard counts. Decodes as PracticeQuestionState does, and is never written.
struct QuestionMarks final : Record {
    static constexpr UndecodableRows undecodableRows = UndecodableRows::Skip;

    explicit QuestionMarks(const Row& row);
    static QString tableName();
    void encode(ColumnValues& container) const override;

    int64_t questionId = 0;
    bool favorited = false;
    bool practiced = false;
    bool quiz = false;
};

struct TrafficSignState final : Record {
    enum class Columns { id, signId, favorited, locale }; // id names no column
    static constexpr UndecodableRows undecodableRows = UndecodableRows::Skip;

    explicit TrafficSignState(const Row& row);
    TrafficSignState(int64_t signId, bool favorited, QString locale)
        : signId(signId), favorited(favorited), locale(std::move(locale)) {}
    static QString tableName();
    void encode(ColumnValues& container) const override;

    int64_t signId = 0;
    bool favorited = false;
    QString locale;
};

// A failed load, handed to completions.
enum class RepositoryError { dbError };

TableDefinition defineQuestionStateTable(const QString& table);
TableDefinition defineSignStateTable(const QString& table);

// The connection to the progress file (created when missing), kept open for the process and
// opened again when the file or its folder changes; write-ahead log. Throws DatabaseError.
std::shared_ptr<DatabaseQueue> openProgressQueue();
// Closes that connection, as at quitting: the log is copied into the file and removed with the
// rest of what the connection kept beside it. An operation after it opens the file again.
void closeProgressQueue();

// All question states of the current language; creates the table when missing. Throws
// DatabaseError.
QList<PracticeQuestionState> loadQuestionStates();
// The marks of every question state row of the current language (as loadQuestionStates reads
// them, without the language); creates the table when missing. Throws DatabaseError.
QList<QuestionMarks> loadQuestionMarks();
// The states whose last practice answer was wrong (quiz flag set): the quiz's questions.
QList<PracticeQuestionState> loadWronglyAnsweredStates();
// The states of these questions alone (a few ids: a screen's pages), in no particular order.
QList<PracticeQuestionState> loadQuestionStatesWithIds(const QList<int64_t>& ids);
// All sign states of `table` (the sign table of the current language); creates it when missing.
QList<TrafficSignState> loadSignStates(const QString& table);

// The one-row progress write, in one transaction on the progress file: finds the question's row in
// the table of the current language by its id alone and writes back only what `change` altered;
// with no row, applies `change` to a fresh state (flags false, current language) and saves it.
// Throws DatabaseError.
void writeQuestionState(int64_t questionId,
                        const std::function<void(PracticeQuestionState&)>& change);
// The same for a sign's row in the sign table of the current language.
void writeSignState(int64_t signId, const std::function<void(TrafficSignState&)>& change);

// Flips the favourite mark the database holds for a question (a sign), whatever a screen shows,
// and gives the row the current language; a question (sign) without a row becomes a favourite.
// Throw DatabaseError.
void toggleQuestionFavorite(int64_t questionId);
void toggleSignFavorite(int64_t signId);
// The same for a tap on a heart: a failure prints the caller's `failureText` and the cause SQLite
// gave, and answers false (nothing was stored: the heart is to show the stored mark again).
bool toggleQuestionFavorite(int64_t questionId, const char* failureText);
bool toggleSignFavorite(int64_t signId, const char* failureText);
