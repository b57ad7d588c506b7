#pragma once

// An analytics facade generic over an event type. An event type provides, found by argument
// lookup, `eventName(event)` (QString) and `eventParameters(event)` (QVariantMap). Events go to
// the providers added to the facade; with none added, logging has no effect.

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

template <class Event> class Analytics {
public:
    using Provider = std::function<void(const QString& name, const QVariantMap& parameters)>;

    void addProvider(Provider provider) { providers.append(std::move(provider)); }
    void log(const Event& event) const {
        for (const Provider& provider : providers)
            provider(eventName(event), eventParameters(event));
    }

private:
    QList<Provider> providers;
};
