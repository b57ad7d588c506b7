#pragma once

// main() of a benchmark: offscreen unless a platform is chosen, then the QtTest runner.
#define BENCH_MAIN(Bench)                                                                          \
    int main(int argc, char** argv) {                                                              \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))                                         \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                               \
        QApplication app(argc, argv);                                                              \
        Bench bench;                                                                               \
        return QTest::qExec(&bench, argc, argv);                                                   \
    }
