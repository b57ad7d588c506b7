#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe's ends: the handler writes, the event loop reads.
int signalWritten = -1;
int signalRead = -1;

// Runs inside the signal: only async-signal-safe calls, and errno as the interrupted code left it.
void noteSignal(int signal) {
    const int savedErrno = errno;
    const char number = char(signal);
    // A full pipe already holds a request to quit; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(signalWritten, &number, 1);
    errno = savedErrno;
}

} // namespace

void quitOnTerminationSignals() {
    if (signalRead >= 0)
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for requests to end: %s", strerror(errno));
        return;
    }
    signalRead = ends[0];
    signalWritten = ends[1];
    auto* notifier =
        new QSocketNotifier(signalRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char numbers[16];
        while (::read(signalRead, numbers, sizeof numbers) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
