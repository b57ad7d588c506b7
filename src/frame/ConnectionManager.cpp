#include "frame/ConnectionManager.h"

#include "platform/Reachability.h"
#include "store/ConsoleTexts.h"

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
        printLine(ConsoleText::reachabilityStartError + error);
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
    case Reachability::Connection::Wifi:
        printLine(ConsoleText::networkViaWifi);
        break;
    case Reachability::Connection::Cellular:
        printLine(ConsoleText::networkViaCellular);
        break;
    case Reachability::Connection::Unavailable:
        printLine(ConsoleText::networkUnavailable);
        break;
    }
}
