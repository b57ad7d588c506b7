#pragma once

// One running copy of a desktop app per user. The first start takes a lock file in the runtime
// folder and listens on a local socket beside it; a later start finds the lock held, asks the
// running copy over the socket to come to the front (handing it its launch token), and ends.
// A lock left by a copy that was killed names a process that no longer runs, so the next start
// takes it over; so is a lock no one can be found to hold (empty, unreadable, naming another
// machine, a folder in its place) while nothing answers on the socket.

#include "platform/LaunchToken.h"

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QWidget;

class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        Running,     // this process is the one running copy
        TookOver,    // the same, after taking over a lock no one held
        AlreadyHeld, // another live copy holds the lock
        Unguarded,   // the lock cannot be made at all (no writable runtime folder)
    };

    // `name` names the lock file and the socket ("<name>.lock", "<name>.socket").
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening for later starts.
    Claim claim();
    // Asks the running copy to come to the front for `launch`, retrying while it may still be
    // starting; false when it did not answer within `timeoutMs`.
    bool activateRunning(const LaunchToken& launch, int timeoutMs = 3000) const;
    // Brings `window` to the front whenever a later start asks.
    void bringToFrontOnRequest(QWidget* window);

    QString lockPath() const { return folder + QLatin1Char('/') + name + QStringLiteral(".lock"); }
    QString socketPath() const {
        return folder + QLatin1Char('/') + name + QStringLiteral(".socket");
    }
    // The file whose lock makes starts claim one at a time; it stays in the runtime folder. A
    // folder found at its path is replaced by the file.
    QString guardPath() const { return lockPath() + QStringLiteral(".guard"); }

signals:
    void activationRequested(const LaunchToken& launch);

private:
    bool lockHasHolder() const;
    void readRequests();

    const QString name;
    const QString folder;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};
