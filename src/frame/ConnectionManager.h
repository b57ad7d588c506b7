#pragma once

#include "platform/Reachability.h"

#include <QObject>
#include <QPointer>

// Follows the network connection for the whole life of the process and writes each change to
// the console; nothing else reads it.
class ConnectionManager final : public QObject {
    Q_OBJECT
public:
    // The process's monitor, created on first use and never destroyed.
    static ConnectionManager& shared();

    ConnectionManager() = default;

    // The monitor of the general route to the internet; none before the first start, kept after
    // a stop.
    Reachability* reachability() const { return monitor; }
    // Starts a new monitor. When its reports cannot be started an error line is printed and the
    // app goes on without them.
    void startMonitoring();
    void stopMonitoring();
    void reachabilityChanged(Reachability* note);

private:
    QPointer<Reachability> monitor;
};
