// Checks the shipped question bank and prints, for each language, every figure of its rules: the
// right option's length rank, absolute words in wrong and right options, near-duplicate pairs by
// shared words and by meaning, and answers given away on a shared picture. Fails when a figure is
// over its limit. Usage: content-check <content dir>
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

void printAbsoluteWords(QTextStream& out, const AbsoluteWordShares& shares, Language language,
                        const Limits& limits) {
    out << QStringLiteral("  absolute words (%1): in %2 of wrong options (%3 of %4), %5 of right "
                          "options (%6 of %7): %8 points apart, limit %9\n")
               .arg(absoluteWords(language).join(QStringLiteral(", ")),
                    percent(shares.wrongShare()))
               .arg(shares.wrong)
               .arg(shares.wrongOptions)
               .arg(percent(shares.rightShare()))
               .arg(shares.right)
               .arg(shares.rightOptions)
               .arg(100.0 * shares.gap(), 0, 'f', 1)
               .arg(100.0 * limits.absoluteWordGap, 0, 'f', 1);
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
    const Limits limits{
        .sameTopic =
            {
                {{502, 563, 575}, QStringLiteral("the under-21 alcohol limit, shown per state")},
                {{501, 502}, QStringLiteral("the adult limit and the under-21 limit")},
                {{490, 491, 492},
                 QStringLiteral("parking uphill, downhill, and where there is no curb")},
                {{377, 378, 379},
                 QStringLiteral("a solid or a broken yellow line on your side, and a double one")},
                {{376, 381},
                 QStringLiteral("what white lane lines separate, and what a solid one asks")},
                {{353, 402, 404},
                 QStringLiteral("a school bus: the stop-ahead sign, red lights and yellow lights")},
                {{438, 439, 440}, QStringLiteral("the three hand signals")},
                {{446, 577},
                 QStringLiteral("leaving a freeway, and staying on past an exit-only lane")},
                {{369, 398}, QStringLiteral("a left turn on a green arrow and on a plain green")},
                {{301, 366},
                 QStringLiteral("the stop sign, and the flashing red light that asks the same")},
                {{324, 408},
                 QStringLiteral("what the roundabout sign means, and whom to yield to there")},
                {{339, 617},
                 QStringLiteral("what the slippery-road sign means, and how to drive there")},
                {{366, 402},
                 QStringLiteral("a flashing red signal, and a school bus's flashing red lights")},
            },
        .samePicture =
            {
                {{312, 414},
                 QStringLiteral("wrong options of 312 mention trains, none says who goes first")},
                {{302, 410},
                 QStringLiteral("\"ceder el paso\" and \"dejar pasar\" meet only by their stem")},
                {{351, 694}, QStringLiteral("a wrong option about a phone call says to slow down")},
                {{336, 695},
                 QStringLiteral("\"bajada\" (downgrade) and \"más baja\" meet only by their stem")},
            },
    };
    bool passed = true;
    const QList<std::pair<QString, Language>> languages = {
        {QStringLiteral("en"), Language::English}, {QStringLiteral("es"), Language::Spanish}};
    for (const auto& [code, language] : languages) {
        QStringList problems;
        const QList<Question> questions = loadQuestions(
            QDir(arguments.at(1)).filePath(QStringLiteral("questions/") + code), problems);
        const Report report = check(questions, language, limits);
        out << QStringLiteral("%1: %2 questions\n").arg(code).arg(report.total);
        printLengthRanks(out, report.lengthRanks, limits);
        printAbsoluteWords(out, report.absoluteWords, language, limits);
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
    }
    return passed ? 0 : 1;
}
