#pragma once

// Wall times of a benchmark row, timed by hand: the row's first run, which is what a learner meets
// the first time in a session (after the rows before it in the same process), and the warm runs
// after it as min, median and max. QtTest's wall-clock benchmarks would run the whole row twice and
// show only the second, warm pass, so these rows give QtTest no result and print their own line.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>

namespace BenchRuns {

// True when the run was asked to count with one of QtTest's measurers (-callgrind, -tickcounter,
// -eventcounter, -perf): the row then runs once inside QBENCHMARK_ONCE, which that measurer counts.
inline bool countedByQtTest() {
    const QStringList arguments = QCoreApplication::arguments();
    for (const char* option :
         {"-callgrind", "-callgrindchild", "-tickcounter", "-eventcounter", "-perf"}) {
        if (arguments.contains(QLatin1String(option)))
            return true;
    }
    return false;
}

// The first three figures of /proc/loadavg (1, 5 and 15 minutes).
inline QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return QString::fromLatin1(fields.mid(0, 3).join(' '));
}

// Runs `run` `count` times, calling `between` (untimed) after each, and prints one line:
// "first F ms, warm N: min A, median M, max B ms" (QtTest puts the row's name before it).
template <class Run, class Between> void measure(int count, Run run, Between between) {
    if (countedByQtTest()) {
        QBENCHMARK_ONCE {
            run();
        }
        between();
        return;
    }
    QList<double> warm;
    double first = 0;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        const double ms = clock.nsecsElapsed() / 1e6;
        between();
        if (i == 0)
            first = ms;
        else
            warm.append(ms);
    }
    std::sort(warm.begin(), warm.end());
    const int digits = warm.isEmpty() || warm.last() >= 1 ? 2 : 4;
    QString line = QStringLiteral("first %1 ms").arg(first, 0, 'f', digits);
    if (!warm.isEmpty()) {
        line += QStringLiteral(", warm %1: min %2, median %3, max %4 ms")
                    .arg(warm.size())
                    .arg(warm.first(), 0, 'f', digits)
                    .arg(warm.at(warm.size() / 2), 0, 'f', digits)
                    .arg(warm.last(), 0, 'f', digits);
    }
    qInfo().noquote() << line;
}

template <class Run> void measure(int count, Run run) {
    measure(count, run, [] {});
}

} // namespace BenchRuns
