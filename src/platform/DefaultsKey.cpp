#include "platform/DefaultsKey.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace defaults_detail {

const QSettings& settingsToRead() {
    struct Kept {
        QString organization;
        QString application;
        bool testMode = false;
        std::optional<QSettings> settings;
    };
    thread_local Kept kept;
    const QString organization = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    const bool testMode = QStandardPaths::isTestModeEnabled();
    if (!kept.settings || kept.organization != organization || kept.application != application ||
        kept.testMode != testMode) {
        kept.settings.reset();
        kept.settings.emplace();
        kept.organization = organization;
        kept.application = application;
        kept.testMode = testMode;
    }
    return *kept.settings;
}

std::optional<QString> toText(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray)
        return stored.toString();
    return std::nullopt;
}

std::optional<bool> toBool(const QVariant& stored) {
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (stored.typeId() == QMetaType::QString) {
        const QString text = stored.toString();
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<qint64> toInteger(const QVariant& stored) {
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
        return stored.toLongLong();
    case QMetaType::ULongLong: {
        bool ok = false;
        const qint64 value = stored.toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 value = stored.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QDateTime> toDateTime(const QVariant& stored) {
    if (stored.typeId() == QMetaType::QDateTime && stored.toDateTime().isValid())
        return stored.toDateTime();
    return std::nullopt;
}

} // namespace defaults_detail
