#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate\n");

// The session's private runtime folder; without one, a folder of this user's own in the
// temporary folder, so that users of one machine never share a lock.
QString runtimeFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        return folder;
    const QString own = QDir::temp().filePath(QStringLiteral("runtime-%1").arg(getuid()));
    QDir().mkpath(own);
    QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return own;
}
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name(name), folder(runtimeFolder()), lock(lockPath()) {
    // Only a dead holder makes a lock stale, never its age: a copy may run for days.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim() {
    if (!lock.tryLock(0))
        return lock.error() == QLockFile::LockFailedError ? Claim::AlreadyHeld : Claim::Unguarded;
    // Holding the lock, any socket file left is a dead copy's.
    QLocalServer::removeServer(socketPath());
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::readRequests);
    if (!server->listen(socketPath()))
        qWarning().noquote() << "Cannot listen for later starts on" << socketPath() << ":"
                             << server->errorString();
    return Claim::Running;
}

void SingleInstance::readRequests() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one request is understood; anything else is dropped.
            if (socket->canReadLine() && socket->readLine(64) == activateRequest)
                emit activationRequested();
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::activateRunning(int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 0)))) {
            socket.write(activateRequest);
            return socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 1)));
        }
        // The running copy may have taken the lock and not yet be listening.
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::bringToFrontOnRequest(QWidget* window) {
    connect(this, &SingleInstance::activationRequested, window, [window] {
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->show();
        window->raise();
        window->activateWindow();
    });
}
