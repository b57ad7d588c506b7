#include "platform/Reachability.h"

#include <QtTest>

using Connection = Reachability::Connection;
using Net = QNetworkInformation;

class TestReachability : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Reachability::setBackendLoader(nullptr); }

    void mapsBackendStates_data() {
        QTest::addColumn<Net::Reachability>("reachability");
        QTest::addColumn<Net::TransportMedium>("medium");
        QTest::addColumn<Connection>("expected");
        QTest::newRow("online wifi")
            << Net::Reachability::Online << Net::TransportMedium::WiFi << Connection::Wifi;
        QTest::newRow("online ethernet")
            << Net::Reachability::Online << Net::TransportMedium::Ethernet << Connection::Wifi;
        QTest::newRow("online unknown medium")
            << Net::Reachability::Online << Net::TransportMedium::Unknown << Connection::Wifi;
        QTest::newRow("online cellular")
            << Net::Reachability::Online << Net::TransportMedium::Cellular << Connection::Cellular;
        QTest::newRow("disconnected") << Net::Reachability::Disconnected
                                      << Net::TransportMedium::WiFi << Connection::Unavailable;
        QTest::newRow("local only") << Net::Reachability::Local << Net::TransportMedium::Ethernet
                                    << Connection::Unavailable;
        QTest::newRow("unknown") << Net::Reachability::Unknown << Net::TransportMedium::Unknown
                                 << Connection::Unavailable;
    }
    void mapsBackendStates() {
        QFETCH(Net::Reachability, reachability);
        QFETCH(Net::TransportMedium, medium);
        QFETCH(Connection, expected);
        QCOMPARE(Reachability::connectionFor(reachability, medium), expected);
    }

    void reportsChangesOnlyWhileNotifying() {
        Reachability monitor;
        QSignalSpy spy(&monitor, &Reachability::reachabilityChanged);
        monitor.update(Net::Reachability::Online, Net::TransportMedium::WiFi);
        QCOMPARE(spy.count(), 0);
        if (!monitor.startNotifier())
            QSKIP("no network information backend on this machine");
        QTRY_COMPARE(spy.count(), 1); // the current state, on the next turn of the loop
        spy.clear();
        monitor.update(Net::Reachability::Online, Net::TransportMedium::Cellular);
        monitor.update(Net::Reachability::Online, Net::TransportMedium::Cellular);
        monitor.update(Net::Reachability::Disconnected, Net::TransportMedium::Unknown);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).value<Reachability*>(), &monitor);
        QCOMPARE(monitor.connection(), Connection::Unavailable);
        monitor.stopNotifier();
        monitor.update(Net::Reachability::Online, Net::TransportMedium::WiFi);
        QCOMPARE(spy.count(), 2);
    }

    void testBackendReportsOnlyWhatItIsGiven() {
        Reachability::setBackendLoader([] { return std::optional<QNetworkInformation*>(nullptr); });
        Reachability monitor;
        QSignalSpy spy(&monitor, &Reachability::reachabilityChanged);
        QVERIFY(monitor.startNotifier());
        QTest::qWait(0);
        QCOMPARE(spy.count(), 0);
        monitor.update(Net::Reachability::Online, Net::TransportMedium::Cellular);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(monitor.connection(), Connection::Cellular);
    }

    void missingBackendFailsTheStart() {
        Reachability::setBackendLoader([] { return std::nullopt; });
        Reachability monitor;
        QString error;
        QVERIFY(!monitor.startNotifier(&error));
        QCOMPARE(error, QStringLiteral("no network information backend could be loaded"));
        QVERIFY(!monitor.isNotifying());
    }
};

QTEST_GUILESS_MAIN(TestReachability)
#include "tst_reachability.moc"
