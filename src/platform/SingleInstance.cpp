#include "platform/SingleInstance.h"

#include "platform/BringToFront.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QByteArray activateRequest = QByteArrayLiteral("activate");
// A request with its launch token fits easily; a longer line is not one.
constexpr qint64 longestRequest = 2048;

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

// Whatever lies at the lock's path, so that a lock file can be made there.
bool removeEntry(const QString& path) {
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return QDir(path).removeRecursively();
    return QFile::remove(path) || !QFileInfo::exists(path);
}

// The guard file, made when missing. A folder in its place (or a link to one), which no start
// ever makes, is no guard anyone holds: it is removed, as a folder at the lock's path is. A file
// is never removed, since another start may hold it.
int openGuard(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EISDIR) {
        const QFileInfo entry(path);
        if (entry.isSymLink())
            QFile::remove(path);
        else if (entry.isDir())
            QDir(path).removeRecursively();
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }
    return fd;
}

// Starts made at the same moment claim one at a time, each holding an flock on the guard file
// while it claims: a start that finds a lock no one holds may then remove it, knowing that no
// other start is between creating a lock file and writing itself into it. A guard that cannot be
// had within a few seconds (a start stopped while claiming) is done without, and then no lock is
// taken over.
class ClaimGuard final {
public:
    explicit ClaimGuard(const QString& path) : fd(openGuard(path)) {
        for (const QDeadlineTimer patience(5000); fd >= 0; QThread::msleep(2)) {
            locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (locked || errno != EWOULDBLOCK || patience.hasExpired())
                return;
        }
    }
    ~ClaimGuard() {
        if (fd >= 0)
            ::close(fd); // releases the flock
    }
    ClaimGuard(const ClaimGuard&) = delete;
    ClaimGuard& operator=(const ClaimGuard&) = delete;

    bool held() const { return locked; }

private:
    const int fd;
    bool locked = false;
};

// QLockFile keeps an flock on its lock file for as long as it holds the lock.
bool lockFileInUse(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool inUse = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return inUse;
}

// A process this user may signal: a copy of the app runs as its user, never as another.
bool ownProcessRuns(qint64 pid) {
    return pid > 0 && ::kill(pid_t(pid), 0) == 0;
}

bool answers(const QString& socketPath, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(timeoutMs);
}
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name(name), folder(runtimeFolder()), lock(lockPath()) {
    // Only a dead holder makes a lock stale, never its age: a copy may run for days.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim() {
    Claim claimed = Claim::Running;
    {
        const ClaimGuard guard(guardPath());
        if (!lock.tryLock(0)) {
            if (lock.error() != QLockFile::LockFailedError)
                return Claim::Unguarded;
            if (!guard.held() || lockHasHolder())
                return Claim::AlreadyHeld;
            // No copy holds it and none answers: a lock no one will ever release.
            if (!removeEntry(lockPath()) || !lock.tryLock(0))
                return Claim::Unguarded;
            claimed = Claim::TookOver;
        }
    }
    // Holding the lock, any socket file left is a dead copy's.
    QLocalServer::removeServer(socketPath());
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::readRequests);
    if (!server->listen(socketPath()))
        qWarning().noquote() << "Cannot listen for later starts on" << socketPath() << ":"
                             << server->errorString();
    return claimed;
}

// The lock is a live copy's when a process holds the lock file, when it names a process of this
// user on this machine (QLockFile has found it to run under the app's name), or when a copy
// answers on the socket.
bool SingleInstance::lockHasHolder() const {
    if (lockFileInUse(lockPath()))
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application) &&
        (host.isEmpty() || host == QSysInfo::machineHostName()) && ownProcessRuns(pid))
        return true;
    return answers(socketPath(), 1000);
}

void SingleInstance::readRequests() {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestRequest)
                    socket->disconnectFromServer();
                return;
            }
            QByteArray line = socket->readLine(longestRequest);
            socket->disconnectFromServer();
            // Only the one request is understood; anything else is dropped.
            if (!line.endsWith('\n'))
                return;
            line.chop(1);
            if (line == activateRequest || line.startsWith(activateRequest + '\t'))
                emit activationRequested(
                    LaunchToken::fromFields(QByteArrayView(line).sliced(activateRequest.size())));
        });
    }
}

bool SingleInstance::activateRunning(const LaunchToken& launch, int timeoutMs) const {
    const QByteArray request = activateRequest + launch.toFields() + '\n';
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(qMax<qint64>(deadline.remainingTime(), 0)))) {
            socket.write(request);
            return socket.waitForBytesWritten(int(qMax<qint64>(deadline.remainingTime(), 1)));
        }
        // The running copy may have taken the lock and not yet be listening.
        QThread::msleep(50);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::bringToFrontOnRequest(QWidget* window) {
    connect(this, &SingleInstance::activationRequested, window,
            [window](const LaunchToken& launch) { bringToFront(window, launch); });
}
