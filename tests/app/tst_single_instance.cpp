#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

// One running copy per user, with the real app: a second start hands over to the running copy and
// ends without touching the learner's files, completing the desktop's startup notification it
// was launched with; a lock left by a killed copy, or one no copy holds, blocks nothing; a copy
// asked to end quits normally and leaves no lock.

namespace {

const char handedOver[] = "Permit Study is already running; its window was brought to the front.";
const char broughtToFront[] = "A later start brought the window to the front.";
const char firstFrame[] = "first frame: ";
const char tookOver[] = "Took over ";

using XcbReply = std::unique_ptr<void, decltype(&std::free)>;

// An X server of the test's own (Xvfb on the first free display) and a client of it that
// gathers the startup-notification messages sent to its root window.
class XServer {
public:
    ~XServer() {
        if (connection)
            xcb_disconnect(connection);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            server.waitForFinished(5000);
        }
    }

    // False, with the reason in `error`, when no server could be started.
    bool start(QString* error) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return false;
        // The server writes its display number to the pipe's end it inherits.
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QString::number(pipeEnds[1]),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("800x600x24")});
        ::close(pipeEnds[1]);
        QFile number;
        number.open(pipeEnds[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        if (!server.waitForStarted(5000)) {
            *error = QStringLiteral("Xvfb does not start: ") + server.errorString();
            return false;
        }
        display = QLatin1Char(':') + QString::fromLatin1(number.readLine().trimmed());
        connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (display.size() < 2 || xcb_connection_has_error(connection)) {
            *error = QStringLiteral("no connection to Xvfb at ") + display;
            return false;
        }
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        begin = atom("_NET_STARTUP_INFO_BEGIN");
        more = atom("_NET_STARTUP_INFO");
        xcb_flush(connection);
        return true;
    }

    // The startup-notification messages complete so far.
    QList<QByteArray> startupMessages() {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->format == 8 && (message->type == begin || message->type == more))
                    gather(*message);
            }
            std::free(event);
        }
        return messages;
    }

    // The _NET_STARTUP_ID of each top-level window.
    QList<QByteArray> startupIdsOfWindows() {
        QList<QByteArray> ids;
        const XcbReply tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
            &std::free);
        const auto* reply = static_cast<xcb_query_tree_reply_t*>(tree.get());
        if (!reply)
            return ids;
        const xcb_window_t* children = xcb_query_tree_children(reply);
        const xcb_atom_t startupId = atom("_NET_STARTUP_ID");
        for (int i = 0; i < xcb_query_tree_children_length(reply); ++i) {
            const XcbReply property(
                xcb_get_property_reply(connection,
                                       xcb_get_property(connection, 0, children[i], startupId,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                       nullptr),
                &std::free);
            auto* value = static_cast<xcb_get_property_reply_t*>(property.get());
            if (value && xcb_get_property_value_length(value) > 0)
                ids.append(QByteArray(static_cast<const char*>(xcb_get_property_value(value)),
                                      xcb_get_property_value_length(value)));
        }
        return ids;
    }

    QString display;

private:
    xcb_atom_t atom(const char* name) {
        const XcbReply reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
            &std::free);
        return reply ? static_cast<xcb_intern_atom_reply_t*>(reply.get())->atom
                     : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A message arrives in pieces of 20 bytes from one sender window, the first of type
    // _NET_STARTUP_INFO_BEGIN, the last holding a NUL byte.
    void gather(const xcb_client_message_event_t& piece) {
        QByteArray& text = pending[piece.window];
        if (piece.type == begin)
            text.clear();
        const QByteArray bytes(reinterpret_cast<const char*>(piece.data.data8), 20);
        const qsizetype end = bytes.indexOf('\0');
        text += bytes.left(end < 0 ? 20 : end);
        if (end >= 0)
            messages.append(pending.take(piece.window));
    }

    QProcess server;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t begin = XCB_ATOM_NONE;
    xcb_atom_t more = XCB_ATOM_NONE;
    QHash<xcb_window_t, QByteArray> pending;
    QList<QByteArray> messages;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> home;
    std::vector<std::unique_ptr<QProcess>> started;

    QString runtimePath() const { return home->filePath(QStringLiteral("run")); }
    QString socketPath() const { return runtimePath() + QStringLiteral("/permit-study.socket"); }
    QString lockPath() const { return runtimePath() + QStringLiteral("/permit-study.lock"); }
    QString settingsPath() const {
        return home->filePath(QStringLiteral("config/permit-study/permit-study.conf"));
    }

    QByteArray settings() const {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the app in the private home, printing everything on one channel; offscreen unless
    // `environment` names a display.
    QProcess* start(bool quitAfterFirstFrame, const QProcessEnvironment& extra = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home->path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimePath());
        for (const char* folder : {"CONFIG", "DATA", "CACHE"})
            environment.insert(QStringLiteral("XDG_%1_HOME").arg(QLatin1String(folder)),
                               home->filePath(QString::fromLatin1(folder).toLower()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("PERMIT_QUIT_AFTER_FIRST_FRAME"));
        if (quitAfterFirstFrame)
            environment.insert(QStringLiteral("PERMIT_QUIT_AFTER_FIRST_FRAME"),
                               QStringLiteral("1"));
        for (const char* launch : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
            environment.remove(QString::fromLatin1(launch));
        environment.insert(extra);
        auto& process = started.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(APP_BINARY));
        return process.get();
    }

    // Starts the first copy and waits until it listens and has counted its launch.
    QProcess* startRunningCopy(const QProcessEnvironment& extra = {}) {
        QProcess* first = start(false, extra);
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socketPath()), 30000);
            QTRY_VERIFY_WITH_TIMEOUT(settings().contains("launch_counter=1"), 30000);
        }();
        return first;
    }

private slots:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        QVERIFY(home->isValid());
        // The runtime folder must be private to its user, as a login session makes it.
        QVERIFY(QDir().mkpath(runtimePath()));
        QVERIFY(QFile::setPermissions(runtimePath(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void cleanup() {
        for (const auto& process : started) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        started.clear();
        home.reset();
    }

    void secondStartHandsOverAndEnds() {
        QProcess* first = startRunningCopy();
        QVERIFY(!QTest::currentTestFailed());
        const QByteArray before = settings();

        QProcess* second = start(true);
        QVERIFY(second->waitForFinished(30000));
        const QString printed = QString::fromUtf8(second->readAll());
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QVERIFY2(second->exitCode() == 0, qPrintable(printed));
        QVERIFY2(printed.contains(QLatin1String(handedOver)), qPrintable(printed));
        QVERIFY2(!printed.contains(QLatin1String(firstFrame)), qPrintable(printed));

        QByteArray firstPrinted;
        QTRY_VERIFY_WITH_TIMEOUT((firstPrinted += first->readAll()).contains(broughtToFront),
                                 10000);
        QCOMPARE(first->state(), QProcess::Running);
        // The second start neither counted a launch nor wrote anything else.
        QCOMPARE(settings(), before);
    }

    void lockOfAKilledCopyBlocksNothing() {
        QProcess* first = startRunningCopy();
        QVERIFY(!QTest::currentTestFailed());
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(10000));
        QVERIFY(QFile::exists(lockPath()));

        QProcess* next = start(true);
        QVERIFY(next->waitForFinished(60000));
        const QString printed = QString::fromUtf8(next->readAll());
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QVERIFY2(next->exitCode() == 0, qPrintable(printed));
        QVERIFY2(printed.contains(QLatin1String(firstFrame)), qPrintable(printed));
        QVERIFY(settings().contains("launch_counter=2"));
    }

    // A copy asked to end (SIGTERM, as at logout) quits as it does when its window is closed:
    // it exits normally and lets go of its lock, so the next start has nothing to take over.
    void copyAskedToEndQuitsAndLetsGo() {
        QProcess* first = startRunningCopy();
        QVERIFY(!QTest::currentTestFailed());
        ::kill(pid_t(first->processId()), SIGTERM);
        QVERIFY(first->waitForFinished(30000));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(!QFile::exists(lockPath()));

        QProcess* next = start(true);
        QVERIFY(next->waitForFinished(60000));
        const QString printed = QString::fromUtf8(next->readAll());
        QVERIFY2(next->exitCode() == 0, qPrintable(printed));
        QVERIFY2(printed.contains(QLatin1String(firstFrame)), qPrintable(printed));
        QVERIFY2(!printed.contains(QLatin1String(tookOver)), qPrintable(printed));
    }

    // A lock no copy holds, with nothing answering on the socket, is taken over.
    void lockNoCopyHoldsIsTakenOver_data() {
        QTest::addColumn<QByteArray>("content"); // the lock file's, or a folder when null
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("garbage") << QByteArray("\x7f\x01 not a lock \xff\n\n");
        // Naming a process that runs here, but on another machine.
        QTest::newRow("another machine's")
            << QByteArray::number(QCoreApplication::applicationPid()) +
                   "\npermit-study\nanother-machine.example\n";
        QTest::newRow("a folder") << QByteArray();
    }

    void lockNoCopyHoldsIsTakenOver() {
        QFETCH(QByteArray, content);
        if (content.isNull()) {
            QVERIFY(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
        } else {
            QFile lock(lockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(content);
        }
        QFile socket(socketPath()); // a dead copy's socket file: nothing answers there
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();

        QProcess* next = start(true);
        QVERIFY(next->waitForFinished(60000));
        const QString printed = QString::fromUtf8(next->readAll());
        QCOMPARE(next->exitStatus(), QProcess::NormalExit);
        QVERIFY2(next->exitCode() == 0, qPrintable(printed));
        QVERIFY2(printed.contains(QLatin1String(tookOver) + lockPath()), qPrintable(printed));
        QVERIFY2(printed.contains(QLatin1String(firstFrame)), qPrintable(printed));
        QVERIFY(settings().contains("launch_counter=1"));
    }

    // Starts at the same moment over a lock no copy holds: one takes it over and runs, every other
    // hands over to it.
    void startsAtOnceOverALockNoCopyHolds() {
        QFile lock(lockPath());
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();
        const int starts = 8;
        QList<QProcess*> copies;
        for (int i = 0; i < starts; ++i)
            copies.append(start(false));
        const auto running = [&] {
            return int(std::count_if(copies.begin(), copies.end(), [](QProcess* copy) {
                return copy->state() != QProcess::NotRunning;
            }));
        };
        QTRY_COMPARE_WITH_TIMEOUT(running(), 1, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(settings().contains("launch_counter=1"), 30000);
        QByteArray printed;
        for (QProcess* copy : copies) {
            const QByteArray output = copy->readAll();
            if (copy->state() == QProcess::NotRunning)
                QVERIFY2(copy->exitCode() == 0 && output.contains(handedOver), output.constData());
            printed += output;
        }
        QCOMPARE(printed.count(tookOver), 1);
    }

    // A later start launched from the desktop's menu on X11 hands its startup id to the running
    // copy, which puts it on its window and completes the launch's startup notification.
    void laterStartCompletesItsStartupNotification() {
        XServer x;
        QString error;
        if (!x.start(&error))
            QFAIL(qPrintable(error));
        QProcessEnvironment onDisplay;
        onDisplay.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        onDisplay.insert(QStringLiteral("DISPLAY"), x.display);
        startRunningCopy(onDisplay);
        QVERIFY(!QTest::currentTestFailed());

        const QByteArray launch = "menu/Permit Study \"2\"/4242-0-host_TIME31337";
        QProcessEnvironment launched = onDisplay;
        launched.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(launch));
        QProcess* second = start(true, launched);
        QVERIFY(second->waitForFinished(30000));
        const QByteArray printed = second->readAll();
        QVERIFY2(second->exitCode() == 0 && printed.contains(handedOver), printed.constData());

        const QByteArray completed =
            "remove: ID=\"menu/Permit Study \\\"2\\\"/4242-0-host_TIME31337\"";
        QTRY_VERIFY_WITH_TIMEOUT(x.startupMessages().contains(completed), 10000);
        QCOMPARE(x.startupMessages().size(), 1);
        QVERIFY(x.startupIdsOfWindows().contains(launch));
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
