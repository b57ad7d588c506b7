#pragma once

// One running copy of a desktop app per user. The first start takes a lock file in the runtime
// folder and listens on a local socket beside it; a later start finds the lock held, asks the
// running copy over the socket to come to the front, and ends. A lock left by a copy that was
// killed names a process that no longer runs, so the next start takes it over.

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
        AlreadyHeld, // another live copy holds the lock
        Unguarded,   // the lock cannot be made at all (no writable runtime folder)
    };

    // `name` names the lock file and the socket ("<name>.lock", "<name>.socket").
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and starts listening for later starts.
    Claim claim();
    // Asks the running copy to come to the front, retrying while it may still be starting;
    // false when it did not answer within `timeoutMs`.
    bool activateRunning(int timeoutMs = 3000) const;
    // Brings `window` to the front whenever a later start asks.
    void bringToFrontOnRequest(QWidget* window);

    QString lockPath() const { return folder + QLatin1Char('/') + name + QStringLiteral(".lock"); }
    QString socketPath() const {
        return folder + QLatin1Char('/') + name + QStringLiteral(".socket");
    }

signals:
    void activationRequested();

private:
    void readRequests();

    const QString name;
    const QString folder;
    QLockFile lock;
    std::unique_ptr<QLocalServer> server;
};
