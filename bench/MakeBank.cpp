// bench_make_bank SIZE FOLDER: a bank for the app itself, as the per-screen benchmark starts it.
// With SIZE above 0 it writes FOLDER/rok_exam.db, a content database of SIZE questions (as the
// other benchmarks generate theirs); then it stores a progress row for every question of
// FOLDER/rok_exam.db in the progress database of the app's data folder (XDG_DATA_HOME), as the
// app would find it.

#include "BenchContent.h"
#include "platform/Bundle.h"
#include "store/ContentRecords.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The app's names, which name its data folder.
    QCoreApplication::setOrganizationName(QStringLiteral("permit-study"));
    QCoreApplication::setApplicationName(QStringLiteral("permit-study"));
    const QStringList arguments = QCoreApplication::arguments();
    bool ok = false;
    const int size = arguments.value(1).toInt(&ok);
    if (arguments.size() != 3 || !ok || size < 0) {
        qCritical("usage: bench_make_bank SIZE FOLDER");
        return 2;
    }
    const QString folder = arguments.at(2);
    if (size > 0)
        writeContentDatabase(folder + QStringLiteral("/rok_exam.db"), makeQuestions(size));
    Bundle::main().setResourcePath(folder);
    writeProgressRows(makeStates(fetchQuestions()));
    return 0;
}
