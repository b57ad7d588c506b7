// Checks the shipped question bank: prints, for each language, the near-duplicate question pairs
// and the share of questions whose right option is strictly the longest, and fails when either
// is over its limit. Usage: content-check <content dir>
#include "rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

using namespace content_check;

namespace {

Question fromJson(const QJsonObject& object) {
    Question question;
    question.id = object.value(QStringLiteral("id")).toInteger();
    question.text = object.value(QStringLiteral("question")).toString();
    for (const char* key : {"a", "b", "c", "d"})
        question.options.append(object.value(QLatin1String(key)).toString());
    question.answer = object.value(QStringLiteral("answer")).toString().toInt();
    question.image = object.value(QStringLiteral("image")).toString();
    return question;
}

// Every question under `dir`, in file-name order; unreadable files are added to `problems`.
QList<Question> loadQuestions(const QString& dir, QStringList& problems) {
    QList<Question> questions;
    const QStringList names =
        QDir(dir).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        problems << dir + QStringLiteral(": no question files");
    for (const QString& name : names) {
        QFile file(QDir(dir).filePath(name));
        QJsonParseError error;
        const QJsonDocument document = file.open(QIODevice::ReadOnly)
                                           ? QJsonDocument::fromJson(file.readAll(), &error)
                                           : QJsonDocument();
        if (!document.isArray()) {
            problems << file.fileName() + QStringLiteral(": not a readable array of questions");
            continue;
        }
        for (const QJsonValue& value : document.array())
            questions.append(fromJson(value.toObject()));
    }
    return questions;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: content-check <content dir>\n";
        return 2;
    }
    // Each group was read question by question: its members ask different facts, or the same
    // fact on purpose.
    const Limits limits{.allowedGroups = {
                            {502, 563, 575}, // the under-21 alcohol limit, shown per state
                            {501, 502},      // the adult limit and the under-21 limit
                            {490, 491, 492}, // parking uphill, downhill, and where there is no curb
                            {377, 378},      // a solid and a broken yellow line on your side
                        }};
    bool passed = true;
    const QList<std::pair<QString, Language>> languages = {
        {QStringLiteral("en"), Language::English}, {QStringLiteral("es"), Language::Spanish}};
    for (const auto& [code, language] : languages) {
        QStringList problems;
        const QList<Question> questions = loadQuestions(
            QDir(arguments.at(1)).filePath(QStringLiteral("questions/") + code), problems);
        for (const QString& problem : problems)
            err << problem << '\n';
        const Report report = check(questions, language, limits);
        for (const NearDuplicate& pair : report.nearDuplicates)
            err << QStringLiteral("%1: questions %2 and %3 nearly repeat each other (%4)\n")
                       .arg(code)
                       .arg(pair.first)
                       .arg(pair.second)
                       .arg(pair.similarity, 0, 'f', 2);
        out << QStringLiteral("%1: %2 questions; %3 near-duplicate pairs (similarity %4 or more); "
                              "right option strictly longest in %5 (%6 %, limit %7 %)\n")
                   .arg(code)
                   .arg(report.total)
                   .arg(report.nearDuplicates.size())
                   .arg(limits.duplicateSimilarity, 0, 'f', 2)
                   .arg(report.strictlyLongest)
                   .arg(100.0 * report.strictlyLongestShare(), 0, 'f', 1)
                   .arg(100.0 * limits.strictlyLongestShare, 0, 'f', 0);
        passed = passed && problems.isEmpty() && report.passes(limits);
    }
    return passed ? 0 : 1;
}
