#include "loader.h"
#include "validator.h"
#include "writer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

// content-builder --content DIR --out FILE --art DIR [--art DIR...]
// Builds the content database from the JSON sources; on bad content prints one line per problem
// on stderr and exits with 1, leaving FILE untouched.
int main(int argc, char* argv[]) {
    // The artwork is drawn off screen to see that it shows something; no window is ever made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the content database from JSON sources."));
    parser.addHelpOption();
    const QCommandLineOption contentOption(QStringLiteral("content"),
                                           QStringLiteral("Content source directory."),
                                           QStringLiteral("dir"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Database to write."),
                                       QStringLiteral("file"));
    const QCommandLineOption artOption(
        QStringLiteral("art"), QStringLiteral("Directory of <image>.svg artwork (repeatable)."),
        QStringLiteral("dir"));
    parser.addOptions({contentOption, outOption, artOption});
    parser.process(app);

    QTextStream err(stderr);
    if (!parser.isSet(contentOption) || !parser.isSet(outOption)) {
        err << "content-builder: --content and --out are required\n";
        return 2;
    }
    Problems problems;
    const Content content = loadContent(parser.value(contentOption), problems);
    // Sound items only are checked further, so one fault is not reported again as another.
    if (problems.isEmpty())
        problems = validate(content, parser.values(artOption));
    if (problems.isEmpty()) {
        const QString failure = writeDatabase(content, parser.value(outOption));
        if (failure.isEmpty())
            return 0;
        problems << failure;
    }
    for (const QString& problem : problems)
        err << problem << '\n';
    err << "content-builder: " << problems.size() << " problem(s), no database written\n";
    return 1;
}
