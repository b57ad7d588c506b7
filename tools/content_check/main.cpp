// Checks the shipped question bank and prints, for each language, every figure of its rules: the
// right option's length rank; absolute words, cautious wording and justification clauses in wrong
// and right options; the score of a learner who reads only the options' surface; options that
// start with a small letter; near-duplicate pairs by shared words and by meaning; and answers
// given away on a shared picture. Fails when a figure is over its limit or when a group of the
// allowed list (content_check_allowed.json in the content dir) explains nothing any more.
// Usage: content-check <content dir>
#include "allowed_groups.h"
#include "rules.h"
#include "store/ContentSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>

using namespace content_check;

namespace {

Question fromJson(const QJsonObject& object) {
    namespace Fields = ContentSchema::QuestionFields;
    const auto value = [&object](const ContentSchema::Field& field) {
        return object.value(QLatin1String(field.key));
    };
    Question question;
    question.id = value(Fields::id).toInteger();
    question.text = value(Fields::question).toString();
    for (const ContentSchema::Field& option : {Fields::a, Fields::b, Fields::c, Fields::d})
        question.options.append(value(option).toString());
    question.answer = value(Fields::answer).toString().toInt();
    question.image = value(Fields::image).toString();
    question.explanation = value(Fields::exp).toString();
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

QString percent(double share) {
    return QString::number(100.0 * share, 'f', 1) + QStringLiteral(" %");
}

QString lead(double best, double guessing, double limit) {
    return QStringLiteral("%1 against guessing %2 (%3 points, limit +%4)")
        .arg(percent(best), percent(guessing),
             QString::asprintf("%+.1f", 100.0 * (best - guessing)))
        .arg(100.0 * limit, 0, 'f', 1);
}

void printLengthRanks(QTextStream& out, const LengthRanks& ranks, const Limits& limits) {
    out << "  length rank of the right option (a right option tied in length shares the tied "
           "ranks equally):\n";
    for (const RankTable& table : ranks.tables) {
        QStringList cells;
        for (int rank = 0; rank < table.optionCount; ++rank)
            cells << QStringLiteral("%1 %2 (%3)")
                         .arg(rankName(rank, table.optionCount))
                         .arg(table.credit.at(rank), 0, 'f', 1)
                         .arg(percent(table.share(rank)));
        out << QStringLiteral("    %1 options, %2 questions: %3\n")
                   .arg(table.optionCount)
                   .arg(table.questions)
                   .arg(cells.join(QStringLiteral(", ")));
        out << QStringLiteral("      best strategy, always the %1: %2\n")
                   .arg(rankName(table.bestRank(), table.optionCount),
                        lead(table.bestScore(), table.guessingScore(), limits.lengthRankLead));
    }
    out << QStringLiteral("    all %1 questions, the best rank for each option count: %2\n")
               .arg(ranks.questions())
               .arg(lead(ranks.bestScore(), ranks.guessingScore(), limits.lengthRankLead));
}

void printShares(QTextStream& out, const QString& what, const QStringList& words,
                 const OptionShares& shares, double limit) {
    out << QStringLiteral("  %1: in %2 of wrong options (%3 of %4), %5 of right options (%6 of "
                          "%7): %8 points apart, limit %9\n      words: %10\n")
               .arg(what, percent(shares.wrongShare()))
               .arg(shares.wrong)
               .arg(shares.wrongOptions)
               .arg(percent(shares.rightShare()))
               .arg(shares.right)
               .arg(shares.rightOptions)
               .arg(100.0 * shares.gap(), 0, 'f', 1)
               .arg(100.0 * limit, 0, 'f', 1)
               .arg(words.join(QStringLiteral(", ")));
}

void printWording(QTextStream& out, const Report& report, Language language, const Limits& limits) {
    printShares(out, QStringLiteral("absolute words"), absoluteWords(language),
                report.absoluteWords, limits.absoluteWordGap);
    printShares(out, QStringLiteral("cautious wording"), cautiousWords(language),
                report.cautiousWording, limits.cautiousWordingGap);
    printShares(out, QStringLiteral("justification clauses"), justificationMarkers(language),
                report.justifications, limits.justificationGap);
    out << QStringLiteral("  a learner reading only the surface (drops options giving a reason, "
                          "then those with an absolute word, keeps the cautious ones, picks at "
                          "random among the rest): %1\n")
               .arg(lead(report.surfaceReader.score(), report.surfaceReader.guessingScore(),
                         limits.surfaceReaderLead));
    out << QStringLiteral("  options starting with a small letter: %1%2\n")
               .arg(report.smallLetterStarts.size())
               .arg(report.smallLetterStarts.isEmpty()
                        ? QString()
                        : QStringLiteral(" (%1)").arg(abridged(report.smallLetterStarts)));
}

void printPairs(QTextStream& out, const QString& title, QList<NearDuplicate> pairs) {
    std::sort(pairs.begin(), pairs.end(), [](const NearDuplicate& a, const NearDuplicate& b) {
        return std::pair(a.first, a.second) < std::pair(b.first, b.second);
    });
    out << QStringLiteral("  %1: %2 pairs\n").arg(title).arg(pairs.size());
    for (const NearDuplicate& pair : pairs) {
        const QString verdict = pair.allowedBecause.isEmpty()
                                    ? QStringLiteral("NEARLY REPEAT EACH OTHER")
                                    : QStringLiteral("allowed: ") + pair.allowedBecause;
        out << QStringLiteral("    %1/%2 %3 %4\n")
                   .arg(pair.first)
                   .arg(pair.second)
                   .arg(pair.similarity, 0, 'f', 2)
                   .arg(verdict);
    }
}

void printGiveAways(QTextStream& out, QList<PictureGiveAway> cases,
                    const QList<Question>& questions, const Limits& limits) {
    out << QStringLiteral("  answers given away on a shared picture (%1 or more of the telling "
                          "words' weight): %2\n")
               .arg(limits.pictureShare, 0, 'f', 2)
               .arg(cases.size());
    std::sort(cases.begin(), cases.end(), [](const PictureGiveAway& a, const PictureGiveAway& b) {
        return std::pair(a.asker, a.giver) < std::pair(b.asker, b.giver);
    });
    for (const PictureGiveAway& found : cases) {
        const auto asker = std::find_if(questions.begin(), questions.end(),
                                        [&](const Question& q) { return q.id == found.asker; });
        const QString verdict = found.allowedBecause.isEmpty()
                                    ? QStringLiteral("GIVES IT AWAY")
                                    : QStringLiteral("allowed: ") + found.allowedBecause;
        out << QStringLiteral("    %1 (%2) holds %3's answer \"%4\" %5 %6\n")
                   .arg(found.giver)
                   .arg(found.places.join(QStringLiteral(", ")))
                   .arg(found.asker)
                   .arg(asker->rightOption())
                   .arg(found.share, 0, 'f', 2)
                   .arg(verdict);
    }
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
    Limits limits;
    QStringList fileProblems;
    loadAllowedGroups(QDir(arguments.at(1)).filePath(QStringLiteral("content_check_allowed.json")),
                      limits, fileProblems);
    bool passed = fileProblems.isEmpty();
    for (const QString& problem : fileProblems)
        err << problem << '\n';
    QList<Report> reports;
    const QList<std::pair<QString, Language>> languages = {
        {QStringLiteral("en"), Language::English}, {QStringLiteral("es"), Language::Spanish}};
    for (const auto& [code, language] : languages) {
        QStringList problems;
        const QList<Question> questions = loadQuestions(
            QDir(arguments.at(1)).filePath(QStringLiteral("questions/") + code), problems);
        const Report report = check(questions, language, limits);
        out << QStringLiteral("%1: %2 questions\n").arg(code).arg(report.total);
        printLengthRanks(out, report.lengthRanks, limits);
        printWording(out, report, language, limits);
        printPairs(out,
                   QStringLiteral("near-duplicates by shared words (Jaccard %1 or more)")
                       .arg(limits.wordOverlap, 0, 'f', 2),
                   report.wordDuplicates);
        printPairs(out,
                   QStringLiteral("near-duplicates by meaning (TF-IDF cosine of stems %1 or more)")
                       .arg(limits.meaningSimilarity, 0, 'f', 2),
                   report.meaningDuplicates);
        printGiveAways(out, report.pictureGiveAways, questions, limits);
        out.flush();
        problems << report.failures(limits);
        for (const QString& problem : problems)
            err << code << ": " << problem << '\n';
        err.flush();
        passed = passed && problems.isEmpty();
        reports.append(report);
    }
    // A group is kept while it explains a pair in one language or the other.
    const QStringList unused = unusedGroups(limits, reports);
    for (const QString& line : unused)
        err << line << '\n';
    return passed && unused.isEmpty() ? 0 : 1;
}
