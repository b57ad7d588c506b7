#include "platform/LaunchToken.h"
#include "platform/SingleInstance.h"

#include <QtTest>

#include <cstdio>

// A later start hands its launch token to the running copy over the one-copy channel; a lock a
// live copy holds stays its own, whatever has been done to its file.

namespace {
QString lockContent(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

Q_DECLARE_METATYPE(SingleInstance::Claim)

class TestHandover : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    int instances = 0;

    // A name of its own for each test, so that no test meets another's copy.
    QString freshName() { return QStringLiteral("handover-%1").arg(++instances); }

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void startupTime_data() {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<quint32>("time");
        QTest::newRow("a launcher's id") << QByteArray("host;1702;123;45_TIME7654321") << 7654321u;
        QTest::newRow("with spaces") << QByteArray("shell/Permit Study/99-0-host_TIME42") << 42u;
        QTest::newRow("no time") << QByteArray("host;1702;123;45") << 0u;
        QTest::newRow("nothing after the marker") << QByteArray("id_TIME") << 0u;
        QTest::newRow("not a number") << QByteArray("id_TIME12ab") << 0u;
        QTest::newRow("signed") << QByteArray("id_TIME-5") << 0u;
        QTest::newRow("beyond 32 bits") << QByteArray("id_TIME4294967296") << 0u;
        QTest::newRow("the last marker counts") << QByteArray("a_TIME1_TIME2") << 2u;
    }

    void startupTime() {
        QFETCH(QByteArray, startupId);
        QFETCH(quint32, time);
        QCOMPARE((LaunchToken{startupId, {}}.startupTime()), time);
    }

    void launchTokenReachesTheRunningCopy_data() {
        QTest::addColumn<QByteArray>("startupId");
        QTest::addColumn<QByteArray>("activationToken");
        QTest::addColumn<QByteArray>("receivedStartupId");
        QTest::addColumn<QByteArray>("receivedToken");
        QTest::newRow("started from a terminal")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray();
        const QByteArray id = "shell/Permit Study/99-0-host_TIME42";
        QTest::newRow("X11") << id << QByteArray() << id << QByteArray();
        QTest::newRow("Wayland") << QByteArray() << QByteArray("a1b2=c3") << QByteArray()
                                 << QByteArray("a1b2=c3");
        QTest::newRow("both") << id << QByteArray("t") << id << QByteArray("t");
        // A value that would break the request line is not passed on.
        QTest::newRow("a tab in the id")
            << QByteArray("a\tb") << QByteArray("t") << QByteArray() << QByteArray("t");
        QTest::newRow("a line end in the token")
            << id << QByteArray("t\nactivate") << id << QByteArray();
        QTest::newRow("too long") << QByteArray(600, 'x') << QByteArray() << QByteArray()
                                  << QByteArray();
    }

    void launchTokenReachesTheRunningCopy() {
        QFETCH(QByteArray, startupId);
        QFETCH(QByteArray, activationToken);
        QFETCH(QByteArray, receivedStartupId);
        QFETCH(QByteArray, receivedToken);
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        int requests = 0;
        LaunchToken received;
        connect(&running, &SingleInstance::activationRequested, this,
                [&](const LaunchToken& launch) {
                    ++requests;
                    received = launch;
                });

        SingleInstance later(name);
        QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyHeld);
        QVERIFY(later.activateRunning(LaunchToken{startupId, activationToken}));
        QTRY_COMPARE(requests, 1);
        QCOMPARE(received.startupId, receivedStartupId);
        QCOMPARE(received.activationToken, receivedToken);
    }

    // A live copy's lock is never taken over: it holds the file (whatever is written in it), and
    // when the file has been replaced, it still answers on the socket.
    void lockOfALiveCopyStaysItsOwn_data() {
        QTest::addColumn<bool>("replaceFile");
        QTest::newRow("written over") << false;
        QTest::newRow("replaced") << true;
    }

    void lockOfALiveCopyStaysItsOwn() {
        QFETCH(bool, replaceFile);
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.claim(), SingleInstance::Claim::Running);
        const QString garbage = QStringLiteral("not a lock\n");
        if (replaceFile) {
            const QString other = running.lockPath() + QStringLiteral(".new");
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(garbage.toUtf8());
            file.close();
            QCOMPARE(std::rename(QFile::encodeName(other).constData(),
                                 QFile::encodeName(running.lockPath()).constData()),
                     0);
        } else {
            QFile file(running.lockPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(garbage.toUtf8());
        }

        SingleInstance later(name);
        QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyHeld);
        QCOMPARE(lockContent(running.lockPath()), garbage);
    }

    // A folder where the claims' guard file belongs blocks no start: it is replaced by the file,
    // and a lock no copy holds is taken over as without it.
    void folderAtTheGuardPathBlocksNothing_data() {
        QTest::addColumn<bool>("staleLock");
        QTest::addColumn<SingleInstance::Claim>("claim");
        QTest::newRow("no lock") << false << SingleInstance::Claim::Running;
        QTest::newRow("a lock no copy holds") << true << SingleInstance::Claim::TookOver;
    }

    void folderAtTheGuardPathBlocksNothing() {
        QFETCH(bool, staleLock);
        QFETCH(SingleInstance::Claim, claim);
        const QString name = freshName();
        SingleInstance start(name);
        QVERIFY(QDir().mkpath(start.guardPath() + QStringLiteral("/inside")));
        if (staleLock) {
            QFile lock(start.lockPath());
            QVERIFY(lock.open(QIODevice::WriteOnly));
        }
        QCOMPARE(start.claim(), claim);
        QVERIFY(QFileInfo(start.guardPath()).isFile());
        SingleInstance later(name);
        QCOMPARE(later.claim(), SingleInstance::Claim::AlreadyHeld);
    }
};

QTEST_GUILESS_MAIN(TestHandover)
#include "tst_handover.moc"
