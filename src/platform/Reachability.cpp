#include "platform/Reachability.h"

#include <QTimer>

namespace {
std::optional<QNetworkInformation*> loadBackend() {
    if (auto* loaded = QNetworkInformation::instance())
        return loaded;
    // Without NetworkManager only the feature-based load finds a backend.
    if (QNetworkInformation::loadDefaultBackend() ||
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return QNetworkInformation::instance();
    return std::nullopt;
}

Reachability::BackendLoader& backendLoader() {
    static Reachability::BackendLoader loader = loadBackend;
    return loader;
}
} // namespace

Reachability::Reachability(QObject* parent) : QObject(parent) {}

void Reachability::setBackendLoader(BackendLoader loader) {
    backendLoader() = loader ? std::move(loader) : BackendLoader(loadBackend);
}

bool Reachability::startNotifier(QString* error) {
    if (notifying)
        return true;
    const std::optional<QNetworkInformation*> loaded = backendLoader()();
    if (!loaded) {
        if (error)
            *error = QStringLiteral("no network information backend could be loaded");
        return false;
    }
    backend = *loaded;
    notifying = true;
    known = false;
    if (!backend)
        return true;
    connect(backend, &QNetworkInformation::reachabilityChanged, this,
            &Reachability::updateFromBackend);
    connect(backend, &QNetworkInformation::transportMediumChanged, this,
            &Reachability::updateFromBackend);
    QTimer::singleShot(0, this, &Reachability::updateFromBackend);
    return true;
}

void Reachability::stopNotifier() {
    if (backend)
        disconnect(backend, nullptr, this, nullptr);
    notifying = false;
}

void Reachability::updateFromBackend() {
    if (backend && notifying)
        update(backend->reachability(), backend->transportMedium());
}

Reachability::Connection Reachability::connectionFor(QNetworkInformation::Reachability reachability,
                                                     QNetworkInformation::TransportMedium medium) {
    if (reachability != QNetworkInformation::Reachability::Online)
        return Connection::Unavailable;
    return medium == QNetworkInformation::TransportMedium::Cellular ? Connection::Cellular
                                                                    : Connection::Wifi;
}

void Reachability::update(QNetworkInformation::Reachability reachability,
                          QNetworkInformation::TransportMedium medium) {
    const Connection next = connectionFor(reachability, medium);
    if (known && next == current)
        return;
    current = next;
    known = true;
    if (notifying)
        emit reachabilityChanged(this);
}
