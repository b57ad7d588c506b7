#pragma once

// A typed preference key over QSettings: the name a value is stored under and what a read yields
// while nothing usable is stored there. T is QString, bool, int, qint64 or QDateTime; a key of
// std::optional<T> has no default and reads std::nullopt while nothing is stored.
//
// A value stored with another type, or one the key does not accept, reads as the default; a value
// the key does not accept is never stored either, so a write cannot replace a value with one that
// would read as the default. Settings files keep values as text, so in a new process an int or a
// bool comes back as "25" or "true"; those texts are converted here.

#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <optional>
#include <type_traits>

namespace defaults_detail {

// The settings a read looks in: one QSettings kept per thread, made again when the application's
// names or the test mode change. A QSettings made for each read would look at the settings files
// on the disk each time (a stat of each, and the time zone file for the modification time); the
// kept one reads what every QSettings of the process wrote, since they share the files' contents.
const QSettings& settingsToRead();

std::optional<QString> toText(const QVariant& stored);
std::optional<bool> toBool(const QVariant& stored);
std::optional<qint64> toInteger(const QVariant& stored);
std::optional<QDateTime> toDateTime(const QVariant& stored);

template <class T> std::optional<T> decode(const QVariant& stored) {
    if (!stored.isValid())
        return std::nullopt;
    if constexpr (std::is_same_v<T, QString>) {
        return toText(stored);
    } else if constexpr (std::is_same_v<T, bool>) {
        return toBool(stored);
    } else if constexpr (std::is_integral_v<T>) {
        const std::optional<qint64> value = toInteger(stored);
        if (!value || *value < std::numeric_limits<T>::min() ||
            *value > std::numeric_limits<T>::max())
            return std::nullopt;
        return T(*value);
    } else {
        static_assert(std::is_same_v<T, QDateTime>, "unsupported preference type");
        return toDateTime(stored);
    }
}

template <class T> struct Unwrapped { using type = T; };
template <class T> struct Unwrapped<std::optional<T>> { using type = T; };

} // namespace defaults_detail

template <class T> class DefaultsKey {
public:
    using Accepts = bool (*)(const T&);

    // `accepts`, when given, names the values a read may yield and a write may store; anything else
    // reads as the default and is not stored.
    DefaultsKey(QString name, T defaultValue, Accepts accepts = nullptr)
        : name(std::move(name)), defaultValue(std::move(defaultValue)), accepts(accepts) {}

    T value() const {
        const std::optional<T> stored =
            defaults_detail::decode<T>(defaults_detail::settingsToRead().value(name));
        return stored && (!accepts || accepts(*stored)) ? *stored : defaultValue;
    }
    // Stores `value`; false, storing nothing, when the key does not accept it.
    bool set(const T& value) const {
        if (accepts && !accepts(value))
            return false;
        QSettings().setValue(name, QVariant::fromValue(value));
        return true;
    }

    const QString name;
    const T defaultValue;
    const Accepts accepts;
};

// A preference key without a default.
template <class T> class DefaultsKey<std::optional<T>> {
public:
    using Accepts = bool (*)(const T&);

    // `accepts`, when given, names the values a read may yield and a write may store; anything else
    // reads as none and is not stored.
    explicit DefaultsKey(QString name, Accepts accepts = nullptr)
        : name(std::move(name)), accepts(accepts) {}

    std::optional<T> value() const {
        const std::optional<T> stored =
            defaults_detail::decode<T>(defaults_detail::settingsToRead().value(name));
        return stored && (!accepts || accepts(*stored)) ? stored : std::nullopt;
    }
    // Stores `value`; storing no value removes the key. False, leaving what is stored as it was,
    // when the key does not accept the value.
    bool set(const std::optional<T>& value) const {
        if (value && accepts && !accepts(*value))
            return false;
        QSettings settings;
        if (value)
            settings.setValue(name, QVariant::fromValue(*value));
        else
            settings.remove(name);
        return true;
    }

    const QString name;
    const Accepts accepts;
};
