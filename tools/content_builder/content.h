#pragma once

#include "store/ContentSchema.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One content item as read from its file. `file` is the path that messages name.
struct Item {
    QString file;
    QJsonObject json;

    // Every table's first field, its key, is the item's id.
    qint64 id() const { return number(ContentSchema::QuestionFields::id); }
    QString text(const ContentSchema::Field& field) const { return value(field).toString(); }
    qint64 number(const ContentSchema::Field& field) const { return value(field).toInteger(); }
    QJsonValue value(const ContentSchema::Field& field) const {
        return json.value(QLatin1String(field.key));
    }
    // "<file>: item <id>: " in front of every message about this item.
    QString where() const { return QStringLiteral("%1: item %2: ").arg(file).arg(id()); }
};

// Everything the database is built from; each list is in file order.
struct Content {
    QList<Item> states;
    QList<Item> questionsEn;
    QList<Item> questionsEs;
    QList<Item> signsEn;
    QList<Item> signsEs;
};

// "U+0009": a character as messages name it.
inline QString codePointName(char32_t c) {
    return QStringLiteral("U+%1").arg(QString::number(c, 16).toUpper(), 4, QLatin1Char('0'));
}

// Problems found in the content, one message each.
using Problems = QStringList;
