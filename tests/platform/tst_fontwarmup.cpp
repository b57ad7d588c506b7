#include "platform/FontWarmUp.h"

#include <QtTest>

#include <thread>

// The font library is set up on a thread of its own, which then runs the one step handed over;
// waiting returns once both are done.
class TestFontWarmUp : public QObject {
    Q_OBJECT
private slots:
    void runsTheStepHandedOverOnItsThread() {
        FontWarmUp fonts;
        std::thread::id ranOn;
        int runs = 0;
        fonts.then([&] {
            ranOn = std::this_thread::get_id();
            ++runs;
        });
        fonts.then([&] { ++runs; }); // one step only
        fonts.wait();
        QVERIFY(fonts.isDone());
        QCOMPARE(runs, 1);
        QVERIFY(ranOn != std::this_thread::get_id());
        fonts.then([&] { ++runs; }); // too late: the thread has ended
        fonts.wait();
        QCOMPARE(runs, 1);
    }

    void endsWithoutAStep() {
        { FontWarmUp unused; } // its end waits for the set-up alone
        FontWarmUp fonts;
        fonts.wait();
        QVERIFY(fonts.isDone());
    }
};

QTEST_GUILESS_MAIN(TestFontWarmUp)
#include "tst_fontwarmup.moc"
