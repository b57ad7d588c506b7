#include "platform/TerminationSignals.h"

#include <QtTest>

#include <csignal>
#include <cstdio>

// A request to end the process (SIGTERM, SIGINT, SIGHUP) ends it through the application's normal
// quit: the event loop returns, what follows it runs, and the exit code is the loop's.
//
// The process asked to end is this executable started again with "--child".

namespace {

int runChild(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    quitOnTerminationSignals();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { printf("quitting\n"); });
    QTimer::singleShot(0, [] {
        printf("ready\n");
        fflush(stdout);
    });
    const int code = QCoreApplication::exec();
    printf("ended %d\n", code);
    return 7;
}

} // namespace

class TestTerminationSignals : public QObject {
    Q_OBJECT
private slots:
    void requestToEndQuitsTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void requestToEndQuitsTheEventLoop() {
        QFETCH(int, signal);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        QByteArray printed;
        QTRY_VERIFY_WITH_TIMEOUT((printed += child.readAllStandardOutput()).contains("ready"),
                                 10000);
        ::kill(pid_t(child.processId()), signal);
        QVERIFY(child.waitForFinished(10000));
        printed += child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 7);
        QCOMPARE(printed, QByteArray("ready\nquitting\nended 0\n"));
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestTerminationSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_terminationsignals.moc"
