#include "frame/ConnectionManager.h"
#include "platform/Reachability.h"

#include <QtTest>

using Net = QNetworkInformation;

namespace {
QStringList lines;
void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    lines.append(message);
}
} // namespace

class TestConnectionManager : public QObject {
    Q_OBJECT
private slots:
    void init() {
        lines.clear();
        qInstallMessageHandler(capture);
    }
    void cleanup() {
        qInstallMessageHandler(nullptr);
        Reachability::setBackendLoader(nullptr);
    }

    void writesEachChange() {
        Reachability::setBackendLoader([] { return std::optional<Net*>(nullptr); });
        ConnectionManager manager;
        manager.startMonitoring();
        Reachability* monitor = manager.reachability();
        monitor->update(Net::Reachability::Online, Net::TransportMedium::WiFi);
        monitor->update(Net::Reachability::Online, Net::TransportMedium::Cellular);
        monitor->update(Net::Reachability::Disconnected, Net::TransportMedium::Unknown);
        QCOMPARE(lines,
                 (QStringList{"Network available via WiFi.", "Network available via Cellular Data.",
                              "Network is not available."}));
        manager.stopMonitoring();
        monitor->update(Net::Reachability::Online, Net::TransportMedium::WiFi);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(manager.reachability(), monitor); // kept after the stop
    }

    void missingBackendIsOneLineAndGoesOn() {
        Reachability::setBackendLoader([] { return std::nullopt; });
        ConnectionManager manager;
        manager.startMonitoring();
        QCOMPARE(lines, QStringList{"Error occured while starting reachability notifications : "
                                    "no network information backend could be loaded"});
        QVERIFY(manager.reachability());
        manager.stopMonitoring();
        QCOMPARE(lines.size(), 1);
    }

    void stopBeforeAnyStartDoesNothing() {
        ConnectionManager manager;
        manager.stopMonitoring();
        QVERIFY(!manager.reachability());
        QVERIFY(lines.isEmpty());
    }

    void sharedIsOneInstance() {
        QCOMPARE(&ConnectionManager::shared(), &ConnectionManager::shared());
    }
};

QTEST_GUILESS_MAIN(TestConnectionManager)
#include "tst_connectionmanager.moc"
