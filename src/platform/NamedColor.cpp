#include "platform/NamedColor.h"

#include "platform/Bundle.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {
std::optional<QHash<QString, QColor>>& table() {
    static std::optional<QHash<QString, QColor>> colours;
    return colours;
}

QHash<QString, QColor> readColours() {
    QHash<QString, QColor> colours;
    QFile file(Bundle::main().path(QStringLiteral("colors"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly))
        return colours;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        colours.insert(it.key(), QColor::fromString(it.value().toString()));
    return colours;
}
} // namespace

QColor NamedColor::get(const QString& name) {
    if (!table())
        table() = readColours();
    return table()->value(name);
}

void NamedColor::reload() {
    table().reset();
}
