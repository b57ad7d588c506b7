#include <QCoreApplication>
#include <QFile>

// Stub until the real builder lands: creates the output file.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int out = args.indexOf(QStringLiteral("--out"));
    if (out > 0 && out + 1 < args.size()) {
        QFile file(args.at(out + 1));
        return file.open(QIODevice::WriteOnly) ? 0 : 1;
    }
    return 1;
}
