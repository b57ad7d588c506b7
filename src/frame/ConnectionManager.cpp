#include "frame/ConnectionManager.h"

#include "platform/Reachability.h"

#include <QDebug>

ConnectionManager& ConnectionManager::shared() {
    static auto* manager = new ConnectionManager;
    return *manager;
}

void ConnectionManager::startMonitoring() {
    delete monitor;
    monitor = new Reachability(this);
    connect(monitor, &Reachability::reachabilityChanged, this,
            &ConnectionManager::reachabilityChanged);
    QString error;
    if (!monitor->startNotifier(&error))
        qInfo().noquote() << "Error occured while starting reachability notifications : " + error;
}

void ConnectionManager::stopMonitoring() {
    if (!monitor)
        return;
    monitor->stopNotifier();
    disconnect(monitor, &Reachability::reachabilityChanged, this,
               &ConnectionManager::reachabilityChanged);
}

void ConnectionManager::reachabilityChanged(Reachability* note) {
    switch (note->connection()) {
    case Reachability::Connection::wifi:
        qInfo().noquote() << "Network available via WiFi.";
        break;
    case Reachability::Connection::cellular:
        qInfo().noquote() << "Network available via Cellular Data.";
        break;
    case Reachability::Connection::unavailable:
        qInfo().noquote() << "Network is not available.";
        break;
    }
}
