#pragma once

// The study content's tables and fields, named once: the content builder (tools/content_builder)
// checks the source files' items and writes the content database by these lists, the content
// check (tools/content_check) reads the questions' fields by them, and the records of
// store/ContentRecords read and encode their columns by them. Plain C++ only, so that the tools
// include it without the app's libraries.

#include <span>
#include <string>

namespace ContentSchema {

enum class Type { Integer, Text };

struct Field {
    const char* key;    // the field of an item in the source files
    const char* column; // the column of the content database
    Type type;
    // For text: the most characters it may hold, well above the longest real entry (a question of
    // about 170 characters, an option of about 100, an explanation of about 220, a sign name of
    // about 70, a state name of 17, image names of about 40), so that only a fault, such as a
    // pasted file or a runaway string, reaches it, never a long but real entry.
    int maxLength = 0;
};

// The states of states.json, in the table "exam", which keeps its historic column names.
namespace StateFields {
inline constexpr char table[] = "exam";
inline constexpr Field id{"id", "id", Type::Integer};
inline constexpr Field title{"title", "category", Type::Text, 60};
inline constexpr Field total{"total", "image", Type::Integer};       // questions in the exam
inline constexpr Field correct{"correct", "details", Type::Integer}; // right answers to pass
inline constexpr Field all[] = {id, title, total, correct};
} // namespace StateFields

// The questions of questions/<language>/*.json, one table per language.
namespace QuestionFields {
inline constexpr char tableEn[] = "question_en";
inline constexpr char tableEs[] = "question_es";
inline constexpr Field id{"id", "id", Type::Integer};
inline constexpr Field question{"question", "question", Type::Text, 600};
inline constexpr Field answer{"answer", "answer", Type::Text, 8}; // "1" to "4", naming a to d
inline constexpr Field a{"a", "a", Type::Text, 300};
inline constexpr Field b{"b", "b", Type::Text, 300};
inline constexpr Field c{"c", "c", Type::Text, 300};
inline constexpr Field d{"d", "d", Type::Text, 300}; // empty: a three-option question
inline constexpr Field image{"image", "image", Type::Text, 100};
inline constexpr Field exp{"exp", "exp", Type::Text, 1000};
inline constexpr Field category{"category", "category", Type::Text, 100};
inline constexpr Field all[] = {id, question, answer, a, b, c, d, image, exp, category};
} // namespace QuestionFields

// The traffic signs of signs/<language>.json, one table per language.
namespace SignFields {
inline constexpr char tableEn[] = "traffic_sign";
inline constexpr char tableEs[] = "traffic_sign_es";
inline constexpr Field id{"id", "id", Type::Integer};
inline constexpr Field image{"image", "image", Type::Text, 100};
inline constexpr Field details{"details", "details", Type::Text, 200}; // the sign's name
inline constexpr Field category{"category", "category", Type::Text, 100};
inline constexpr Field all[] = {id, image, details, category};
} // namespace SignFields

using Fields = std::span<const Field>;

// The statement that makes a content table: a column per field in the fields' order, integers as
// INTEGER and texts as TEXT, none NULL, the first (the id) the key.
inline std::string createTableStatement(const char* table, Fields fields) {
    std::string sql = std::string("CREATE TABLE \"") + table + "\" (";
    for (const Field& field : fields) {
        const bool key = &field == &fields.front();
        sql += std::string(key ? "" : ", ") + '"' + field.column + "\" " +
               (field.type == Type::Integer ? "INTEGER" : "TEXT") + " NOT NULL" +
               (key ? " PRIMARY KEY" : "");
    }
    return sql + ")";
}

// The statement that adds a row to a content table, its values bound in the fields' order.
inline std::string insertStatement(const char* table, Fields fields) {
    std::string columns;
    std::string values;
    for (const Field& field : fields) {
        const char* separator = &field == &fields.front() ? "" : ", ";
        columns += separator + ('"' + std::string(field.column) + '"');
        values += separator + std::string("?");
    }
    return std::string("INSERT INTO \"") + table + "\" (" + columns + ") VALUES (" + values + ")";
}

} // namespace ContentSchema
