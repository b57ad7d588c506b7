#include <QtTest>

#include <csignal>

// One running copy per user, with the real app: a second start hands over to the running copy and
// ends without touching the learner's files; a lock left by a killed copy blocks nothing.

namespace {

const char handedOver[] = "Permit Study is already running; its window was brought to the front.";
const char broughtToFront[] = "A later start brought the window to the front.";
const char firstFrame[] = "first frame: ";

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

    // Starts the app in the private home, printing everything on one channel.
    QProcess* start(bool quitAfterFirstFrame) {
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
        auto& process = started.emplace_back(std::make_unique<QProcess>());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(APP_BINARY));
        return process.get();
    }

    // Starts the first copy and waits until it listens and has counted its launch.
    QProcess* startRunningCopy() {
        QProcess* first = start(false);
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
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
