#include "loader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace {

enum class Type { Integer, Text };
struct Field {
    const char* key;
    Type type;
};
using Schema = QList<Field>;

const Schema stateSchema{{"id", Type::Integer},
                         {"title", Type::Text},
                         {"total", Type::Integer},
                         {"correct", Type::Integer}};
const Schema questionSchema{
    {"id", Type::Integer}, {"question", Type::Text}, {"answer", Type::Text}, {"a", Type::Text},
    {"b", Type::Text},     {"c", Type::Text},        {"d", Type::Text},      {"image", Type::Text},
    {"exp", Type::Text},   {"category", Type::Text}};
const Schema signSchema{{"id", Type::Integer},
                        {"image", Type::Text},
                        {"details", Type::Text},
                        {"category", Type::Text}};

bool isInteger(const QJsonValue& value) {
    const double number = value.toDouble();
    return value.isDouble() && std::trunc(number) == number && std::abs(number) < 9.0e15;
}

// The problems of one object against its schema; empty when it fits.
Problems schemaProblems(const QJsonObject& object, const Schema& schema, const QString& where) {
    Problems problems;
    for (const Field& field : schema) {
        const QJsonValue value = object.value(QLatin1String(field.key));
        if (value.isUndefined())
            problems << where + QStringLiteral("missing field \"%1\"").arg(field.key);
        else if (field.type == Type::Integer ? !isInteger(value) : !value.isString())
            problems << where + QStringLiteral("field \"%1\" must be %2")
                                    .arg(field.key,
                                         field.type == Type::Integer ? "an integer" : "a string");
    }
    for (const QString& key : object.keys()) {
        const bool known = std::any_of(schema.begin(), schema.end(),
                                       [&](const Field& field) { return key == field.key; });
        if (!known)
            problems << where + QStringLiteral("unknown field \"%1\"").arg(key);
    }
    return problems;
}

QList<Item> loadFile(const QString& path, const Schema& schema, Problems& problems) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << path + QStringLiteral(": cannot be read");
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        problems << QStringLiteral("%1: malformed JSON at offset %2: %3")
                        .arg(path)
                        .arg(error.offset)
                        .arg(error.errorString());
        return {};
    }
    if (!document.isArray()) {
        problems << path + QStringLiteral(": must hold an array of items");
        return {};
    }
    QList<Item> items;
    const QJsonArray array = document.array();
    for (qsizetype index = 0; index < array.size(); ++index) {
        const QJsonObject object = array.at(index).toObject();
        const QJsonValue id = object.value(QStringLiteral("id"));
        // Items without a usable id are named by their position.
        const QString where = isInteger(id)
                                  ? QStringLiteral("%1: item %2: ").arg(path).arg(id.toInteger())
                                  : QStringLiteral("%1: item #%2: ").arg(path).arg(index + 1);
        const Problems found = array.at(index).isObject()
                                   ? schemaProblems(object, schema, where)
                                   : Problems{where + QStringLiteral("must be an object")};
        if (found.isEmpty())
            items << Item{path, object};
        problems << found;
    }
    return items;
}

QList<Item> loadQuestions(const QDir& dir, Problems& problems) {
    QList<Item> items;
    const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        problems << dir.path() + QStringLiteral(": no question files");
    for (const QString& name : files)
        items << loadFile(dir.filePath(name), questionSchema, problems);
    return items;
}

} // namespace

Content loadContent(const QString& dir, Problems& problems) {
    const QDir root(dir);
    Content content;
    content.states = loadFile(root.filePath(QStringLiteral("states.json")), stateSchema, problems);
    content.questionsEn = loadQuestions(root.filePath(QStringLiteral("questions/en")), problems);
    content.questionsEs = loadQuestions(root.filePath(QStringLiteral("questions/es")), problems);
    content.signsEn =
        loadFile(root.filePath(QStringLiteral("signs/en.json")), signSchema, problems);
    content.signsEs =
        loadFile(root.filePath(QStringLiteral("signs/es.json")), signSchema, problems);
    return content;
}
