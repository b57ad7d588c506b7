#include "allowed_groups.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace content_check {

namespace {

const QLatin1String sameTopicKey("same_topic");
const QLatin1String samePictureKey("same_picture");

// The group an entry describes; an empty group when the entry is malformed.
AllowedGroup groupFrom(const QJsonValue& value, const QString& where, QStringList& problems) {
    const QJsonObject entry = value.toObject();
    if (!value.isObject() ||
        entry.keys() != QStringList{QStringLiteral("ids"), QStringLiteral("reason")}) {
        problems << where + QStringLiteral("must be an object of \"ids\" and \"reason\"");
        return {};
    }
    const QJsonArray ids = entry.value(QLatin1String("ids")).toArray();
    const QString reason = entry.value(QLatin1String("reason")).toString().trimmed();
    AllowedGroup group{{}, reason};
    for (const QJsonValue& id : ids) {
        const double number = id.toDouble();
        if (!id.isDouble() || number < 1 || std::trunc(number) != number || number > 1e9) {
            problems << where + QStringLiteral("an id is not a positive integer");
            return {};
        }
        group.ids.insert(qint64(number));
    }
    if (group.ids.size() < 2 || group.ids.size() != ids.size()) {
        problems << where + QStringLiteral("needs two or more different ids");
        return {};
    }
    if (reason.isEmpty()) {
        problems << where + QStringLiteral("gives no reason");
        return {};
    }
    return group;
}

} // namespace

void loadAllowedGroups(const QString& path, Limits& limits, QStringList& problems) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems << path + QStringLiteral(": cannot be read");
        return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject root = document.object();
    if (!document.isObject() || root.keys() != QStringList{samePictureKey, sameTopicKey} ||
        !root.value(sameTopicKey).isArray() || !root.value(samePictureKey).isArray()) {
        problems << path + QStringLiteral(": not an object of the arrays \"same_topic\" and "
                                          "\"same_picture\"");
        return;
    }
    const auto read = [&](QLatin1String key, QList<AllowedGroup>& groups) {
        const QJsonArray entries = root.value(key).toArray();
        groups.clear();
        for (qsizetype index = 0; index < entries.size(); ++index) {
            const QString where = QStringLiteral("%1: %2 entry %3: ").arg(path, key).arg(index + 1);
            const AllowedGroup group = groupFrom(entries.at(index), where, problems);
            if (!group.ids.isEmpty())
                groups.append(group);
        }
    };
    read(sameTopicKey, limits.sameTopic);
    read(samePictureKey, limits.samePicture);
}

} // namespace content_check
