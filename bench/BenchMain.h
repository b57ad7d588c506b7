#pragma once

#include "BenchRuns.h"

// main() of a benchmark: offscreen unless a platform is chosen, then the QtTest runner, with the
// machine's load average before and after (wall times on a loaded machine are upper bounds).
#define BENCH_MAIN(Bench)                                                                          \
    int main(int argc, char** argv) {                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        qInfo().noquote() << "load average before:" << BenchRuns::loadAverage();                   \
        Bench bench;                                                                               \
        const int failed = QTest::qExec(&bench, argc, argv);                                       \
        qInfo().noquote() << "load average after:" << BenchRuns::loadAverage();                    \
        return failed;                                                                             \
    }
