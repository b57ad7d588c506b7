#include "platform/Analytics.h"
#include "platform/Listener.h"

#include <QtTest>

namespace {
enum class Ping { hello };
QString eventName(Ping) {
    return QStringLiteral("hello");
}
QVariantMap eventParameters(Ping) {
    return {{QStringLiteral("n"), 1}};
}

class Receiver {
public:
    virtual ~Receiver() = default;
    virtual int answer() = 0;
};
class Screen : public QObject, public Receiver {
public:
    int answer() override { return 42; }
};
} // namespace

// The analytics facade and the listener reference.
class TestAnalytics : public QObject {
    Q_OBJECT
private slots:
    void logReachesProvidersOnly() {
        Analytics<Ping> analytics;
        analytics.log(Ping::hello); // no provider: nothing happens
        QStringList seen;
        analytics.addProvider([&seen](const QString& name, const QVariantMap& parameters) {
            seen << name + QString::number(parameters.value(QStringLiteral("n")).toInt());
        });
        analytics.log(Ping::hello);
        QCOMPARE(seen, QStringList{QStringLiteral("hello1")});
    }

    void listenerIsNullOnceDestroyed() {
        Listener<Receiver> listener;
        QVERIFY(!listener);
        auto* screen = new Screen;
        listener.set(screen);
        QCOMPARE(listener->answer(), 42);
        delete screen;
        QVERIFY(!listener);
        QCOMPARE(listener.get(), nullptr);
    }
};

QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
