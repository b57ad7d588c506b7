#include "platform/NamedColor.h"

#include "platform/Bundle.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {
std::optional<QHash<QString, QColor>>& table() {
    static std::optional<QHash<QString, QColor>> colors;
    return colors;
}

QHash<QString, QColor> readColors() {
    QHash<QString, QColor> colors;
    QFile file(Bundle::main().path(QStringLiteral("colors"), QStringLiteral("json")));
    if (!file.open(QIODevice::ReadOnly))
        return colors;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it)
        colors.insert(it.key(), QColor::fromString(it.value().toString()));
    return colors;
}
} // namespace

QColor NamedColor::get(const QString& name) {
    if (!table())
        table() = readColors();
    return table()->value(name);
}

void NamedColor::reload() {
    table().reset();
}
