#include "loader.h"
#include "rawjson.h"
#include "store/ContentSchema.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace {

using ContentSchema::Field;
using ContentSchema::Type;
using Schema = ContentSchema::Fields;

bool isInteger(const QJsonValue& value) {
    const double number = value.toDouble();
    return value.isDouble() && std::trunc(number) == number && std::abs(number) < 9.0e15;
}

Problems textProblems(const QString& text, const Field& field, const QString& where) {
    Problems problems;
    // Characters as a reader counts them: an emoji written as a surrogate pair is one.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() > field.maxLength)
        problems << where + QStringLiteral("field \"%1\" is %2 characters long; at most %3")
                                .arg(field.key)
                                .arg(characters.size())
                                .arg(field.maxLength);
    // The app reads text from the database as C strings, which end at a NUL; other control
    // characters (a bell, an escape, a tab) show as boxes or nothing, or move the text about.
    // A line or paragraph separator breaks a line where a newline is refused, and a format
    // character (a zero-width space, a direction mark) is invisible yet splits or reorders words.
    const auto invisible = std::find_if(characters.begin(), characters.end(), [](uint c) {
        const QChar::Category category = QChar::category(c);
        return category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
               category == QChar::Other_Format;
    });
    if (invisible != characters.end())
        problems << where + QStringLiteral("field \"%1\" holds the invisible character %2")
                                .arg(field.key, codePointName(char32_t(*invisible)));
    const auto control = std::find_if(characters.begin(), characters.end(), [](uint c) {
        return QChar::category(c) == QChar::Other_Control;
    });
    if (control == characters.end())
        return problems;
    if (*control == 0)
        problems << where + QStringLiteral("field \"%1\" holds a NUL character").arg(field.key);
    else
        problems << where + QStringLiteral("field \"%1\" holds the control character %2")
                                .arg(field.key, codePointName(char32_t(*control)));
    return problems;
}

// "<file>: item <id>: ", or by position ("item #2") for an item without a usable id.
QString itemWhere(const QString& path, qsizetype index, const QString& id) {
    return id.isEmpty() ? QStringLiteral("%1: item #%2: ").arg(path).arg(index + 1)
                        : QStringLiteral("%1: item %2: ").arg(path, id);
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
        else if (field.type == Type::Text)
            problems << textProblems(value.toString(), field, where);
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
    const QByteArray bytes = file.readAll();
    const RawScan scan = scanRawJson(bytes);
    if (!scan.problems.isEmpty()) {
        for (const RawProblem& problem : scan.problems)
            problems << (problem.item < 0
                             ? path + QStringLiteral(": ")
                             : itemWhere(path, problem.item, scan.ids.at(problem.item))) +
                            problem.message;
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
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
    if (array.isEmpty())
        problems << path + QStringLiteral(": holds no items");
    for (qsizetype index = 0; index < array.size(); ++index) {
        const QJsonObject object = array.at(index).toObject();
        const QJsonValue id = object.value(QStringLiteral("id"));
        const QString where =
            itemWhere(path, index, isInteger(id) ? QString::number(id.toInteger()) : QString());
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
        items << loadFile(dir.filePath(name), ContentSchema::QuestionFields::all, problems);
    return items;
}

} // namespace

Content loadContent(const QString& dir, Problems& problems) {
    const QDir root(dir);
    Content content;
    content.states = loadFile(root.filePath(QStringLiteral("states.json")),
                              ContentSchema::StateFields::all, problems);
    content.questionsEn = loadQuestions(root.filePath(QStringLiteral("questions/en")), problems);
    content.questionsEs = loadQuestions(root.filePath(QStringLiteral("questions/es")), problems);
    content.signsEn = loadFile(root.filePath(QStringLiteral("signs/en.json")),
                               ContentSchema::SignFields::all, problems);
    content.signsEs = loadFile(root.filePath(QStringLiteral("signs/es.json")),
                               ContentSchema::SignFields::all, problems);
    return content;
}
