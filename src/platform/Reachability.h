#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <functional>
#include <optional>

// Watches the general route to the internet and tells what kind of connection carries it.
// Changes arrive on the main thread as reachabilityChanged, with the monitor as argument.
class Reachability final : public QObject {
    Q_OBJECT
public:
    enum class Connection { Unavailable, Wifi, Cellular };

    // The desktop's network information; none when no backend can be loaded. A loaded null
    // backend (for tests) starts the monitor with changes coming only through update().
    using BackendLoader = std::function<std::optional<QNetworkInformation*>()>;

    explicit Reachability(QObject* parent = nullptr);

    // Starts change reports; the current state follows on the next turn of the event loop.
    // False with the reason in error when no network information backend can be loaded.
    bool startNotifier(QString* error = nullptr);
    void stopNotifier();
    bool isNotifying() const { return notifying; }
    Connection connection() const { return current; }

    // Online over anything but a mobile network counts as Wi-Fi; not online, as unavailable.
    static Connection connectionFor(QNetworkInformation::Reachability reachability,
                                    QNetworkInformation::TransportMedium medium);
    // Takes a new state from the backend; reports it when it differs and reports are on.
    void update(QNetworkInformation::Reachability reachability,
                QNetworkInformation::TransportMedium medium);

    // Replaces how the backend is found (tests use a loader that finds none).
    static void setBackendLoader(BackendLoader loader);

signals:
    void reachabilityChanged(Reachability* reachability);

private:
    void updateFromBackend();

    QNetworkInformation* backend = nullptr;
    Connection current = Connection::Unavailable;
    bool known = false;
    bool notifying = false;
};
