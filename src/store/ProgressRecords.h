#pragma once

// The learner's progress: one row per question (favourite, practised, last answer wrong) and per
// traffic sign (favourite), in the progress database "rok_exam_localdb" of the
// application-support folder. Each language keeps its own tables.

#include "platform/Database.h"

#include <QList>
#include <QString>

#include <optional>

// A progress row that does not decode (written by anything else) reads as absent.
// Its columns, in order: ProgressSchema::QuestionStates::all, which `Columns` lists (nothing reads
// its cases; ProgressRecords.cpp checks that it has one per column of the schema).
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

// Its columns, in order: ProgressSchema::SignStates::all. `Columns` lists them after `id`, which
// names no column of the table and is never read or written.
struct TrafficSignState final : Record {
    enum class Columns { id, signId, favorited, locale };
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

// The progress tables of the current language: "question_es" and "traffic_sign_es" when
// "language_selected" is exactly "es", else "question_en" and "traffic_sign".
QString questionStateTableName();
QString signStateTableName();

TableDefinition defineQuestionStateTable(const QString& table);
TableDefinition defineSignStateTable(const QString& table);

// The connection to the progress file (created when missing), kept open for the process and
// opened again when the file or its folder changes; write-ahead log. Throws DatabaseError.
std::shared_ptr<DatabaseQueue> openProgressQueue();
// Closes that connection, as at quitting: the log is copied into the file and removed with the
// rest of what the connection kept beside it. An operation after it opens the file again.
void closeProgressQueue();

// Brings the progress file open in `db` (inside a write) to the layout of this app, the one place
// where an older file is upgraded: a file of the first layout, from before the version was kept,
// only gets its version. Throws DatabaseError, changing nothing, for a file this app must not
// write: one of a newer layout (another version of the app may read what this one would not
// keep), or one whose tables are not progress tables (another program's file put in its place).
void upgradeProgressFile(Database& db);

// The loads read and never write: a missing table reads as empty (the first write that needs it
// makes it). A file that cannot be opened for writing (a read-only folder, a full disk) is read
// as it stands. Throw DatabaseError when the file cannot be read.
//
// All question states of the current language.
QList<PracticeQuestionState> loadQuestionStates();
// The marks of every question state row of the current language (as loadQuestionStates reads
// them, without the language).
QList<QuestionMarks> loadQuestionMarks();
// The states whose last practice answer was wrong (quiz flag set): the quiz's questions.
QList<PracticeQuestionState> loadWronglyAnsweredStates();
// The states of these questions alone (a few ids: a screen's pages), in no particular order.
QList<PracticeQuestionState> loadQuestionStatesWithIds(const QList<int64_t>& ids);
// All sign states of `table` (the sign table of the current language).
QList<TrafficSignState> loadSignStates(const QString& table);

// The one-row progress write, in one transaction on the progress file (made current first, see
// upgradeProgressFile, and given the table when it has none): finds the question's row in the
// table of the current language by its id alone and writes back only what `change` altered;
// with no row, applies `change` to a fresh state (flags false, current language) and saves it.
// Answers the row as stored. Throws DatabaseError, and then nothing was stored.
PracticeQuestionState writeQuestionState(int64_t questionId,
                                         const std::function<void(PracticeQuestionState&)>& change);
// The same for a sign's row in the sign table of the current language.
TrafficSignState writeSignState(int64_t signId,
                                const std::function<void(TrafficSignState&)>& change);

// Flips the favourite mark the database holds for a question (a sign), whatever a screen shows,
// and gives the row the current language; a question (sign) without a row becomes a favourite.
// Answer the mark now stored. Throw DatabaseError.
bool toggleQuestionFavorite(int64_t questionId);
bool toggleSignFavorite(int64_t signId);
// The same for a tap on a heart, which is to show the answer: the mark now stored, or, when the
// write failed, nothing, after the caller's `failureText` and the cause SQLite gave are printed
// (nothing was stored: the heart shows the mark it had before the tap).
std::optional<bool> toggleQuestionFavorite(int64_t questionId, const char* failureText);
std::optional<bool> toggleSignFavorite(int64_t signId, const char* failureText);

// The run of failed progress writes under way: 0 while the last write was stored; each run of
// failures, begun by a failed write after a stored one (or by the first write), has a number of
// its own. The learner is told of a run once, not at every failed write in it.
int progressFailureRun();
