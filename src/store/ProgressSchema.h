#pragma once

// The learner's progress file ("rok_exam_localdb"), named once: its tables per language, their
// columns in order with their declared types and keys, and the version of the layout, kept in the
// file's user_version. The records of store/ProgressRecords read, encode and define their tables
// by these names, and so do the tests and the benchmarks that write progress files themselves.
//
// The layout is the learner's own data: a name or type here is never changed. A new layout gets a
// new `version` and its step in upgradeProgressFile (store/ProgressRecords.cpp), the one place
// where an older file is brought up to it.

#include "platform/Database.h"

#include <span>

namespace ProgressSchema {

// The layout this app reads and writes. A file without a version (user_version 0) is a file of
// the first layout, written before the version was kept: it has the same tables and columns, and
// only gets its version.
inline constexpr int version = 1;

struct Column {
    const char* name;
    ColumnType type; // as declared; None declares no type
};

using Columns = std::span<const Column>;

// A question's marks: one row per question, in the table of the language. The tables carry the
// names of the content's question tables of the same language.
namespace QuestionStates {
inline constexpr char tableEn[] = "question_en";
inline constexpr char tableEs[] = "question_es";
inline constexpr Column questionId{"questionId", ColumnType::None}; // the key
inline constexpr Column favorited{"favorited", ColumnType::Boolean};
inline constexpr Column practiced{"practiced", ColumnType::Boolean};
inline constexpr Column quiz{"quiz", ColumnType::Boolean};  // the last practice answer was wrong
inline constexpr Column locale{"locale", ColumnType::Text}; // the language the row was written in
inline constexpr Column all[] = {questionId, favorited, practiced, quiz, locale};
} // namespace QuestionStates

// A traffic sign's favourite mark: one row per sign, in the table of the language. The tables
// carry the names of the content's sign tables of the same language.
namespace SignStates {
inline constexpr char tableEn[] = "traffic_sign";
inline constexpr char tableEs[] = "traffic_sign_es";
inline constexpr Column signId{"signId", ColumnType::None}; // the key
inline constexpr Column favorited{"favorited", ColumnType::Boolean};
inline constexpr Column locale{"locale", ColumnType::Text};
inline constexpr Column all[] = {signId, favorited, locale};
} // namespace SignStates

// The columns of the progress table named `table`, in either language; none for another name.
inline Columns columnsOf(const QString& table) {
    for (const char* name : {QuestionStates::tableEn, QuestionStates::tableEs})
        if (table == QLatin1String(name))
            return QuestionStates::all;
    for (const char* name : {SignStates::tableEn, SignStates::tableEs})
        if (table == QLatin1String(name))
            return SignStates::all;
    return {};
}

// The definition a progress table is made from: its columns in order with their declared types,
// the first its key (a table constraint), nothing else.
inline TableDefinition tableDefinition(const QString& table, Columns columns) {
    TableDefinition definition{table, {}, {}};
    for (const Column& column : columns)
        definition.columns.append({QLatin1String(column.name), column.type});
    if (!columns.empty())
        definition.primaryKey.append(QLatin1String(columns.front().name));
    return definition;
}

} // namespace ProgressSchema
