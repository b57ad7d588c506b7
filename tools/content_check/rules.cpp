#include "rules.h"

#include <algorithm>

namespace content_check {

namespace {

QString points(double share) {
    return QString::number(100.0 * share, 'f', 1);
}

template <typename Item> qsizetype unexplained(const QList<Item>& items) {
    return std::count_if(items.begin(), items.end(),
                         [](const Item& item) { return item.allowedBecause.isEmpty(); });
}

} // namespace

qsizetype allowedGroup(const QList<AllowedGroup>& groups, qint64 first, qint64 second) {
    for (qsizetype index = 0; index < groups.size(); ++index) {
        if (groups.at(index).ids.contains(first) && groups.at(index).ids.contains(second))
            return index;
    }
    return -1;
}

QString allowedBecause(const QList<AllowedGroup>& groups, qint64 first, qint64 second) {
    const qsizetype index = allowedGroup(groups, first, second);
    return index < 0 ? QString() : groups.at(index).reason;
}

QStringList Report::failures(const Limits& limits) const {
    QStringList lines;
    if (const qsizetype count = unexplained(wordDuplicates))
        lines << QStringLiteral("%1 pairs share their words").arg(count);
    if (const qsizetype count = unexplained(meaningDuplicates))
        lines << QStringLiteral("%1 pairs share their meaning").arg(count);
    if (const qsizetype count = unexplained(pictureGiveAways))
        lines << QStringLiteral("%1 questions give away an answer on their picture").arg(count);
    const auto leadTooLarge = [&](double best, double guessing) {
        return best - guessing > limits.lengthRankLead + 1e-9;
    };
    for (const RankTable& table : lengthRanks.tables) {
        if (leadTooLarge(table.bestScore(), table.guessingScore()))
            lines << QStringLiteral("on %1-option questions, picking the %2 option scores %3 % "
                                    "against %4 %")
                         .arg(table.optionCount)
                         .arg(rankName(table.bestRank(), table.optionCount))
                         .arg(points(table.bestScore()), points(table.guessingScore()));
    }
    if (leadTooLarge(lengthRanks.bestScore(), lengthRanks.guessingScore()))
        lines << QStringLiteral("picking by length rank scores %1 % against %2 %")
                     .arg(points(lengthRanks.bestScore()), points(lengthRanks.guessingScore()));
    const auto sharesApart = [&](const OptionShares& shares, double limit, const char* what) {
        if (shares.gap() > limit + 1e-9)
            lines << QStringLiteral("%1 stand in %2 % of wrong and %3 % of right options")
                         .arg(QLatin1String(what), points(shares.wrongShare()),
                              points(shares.rightShare()));
    };
    sharesApart(absoluteWords, limits.absoluteWordGap, "absolute words");
    sharesApart(cautiousWording, limits.cautiousWordingGap, "cautious words");
    sharesApart(justifications, limits.justificationGap, "justification clauses");
    if (surfaceReader.lead() > limits.surfaceReaderLead + 1e-9)
        lines << QStringLiteral("reading only the options' surface scores %1 % against %2 %")
                     .arg(points(surfaceReader.score()), points(surfaceReader.guessingScore()));
    if (!smallLetterStarts.isEmpty())
        lines << QStringLiteral("options starting with a small letter (%1): %2")
                     .arg(smallLetterStarts.size())
                     .arg(abridged(smallLetterStarts));
    return lines;
}

Report check(const QList<Question>& questions, Language language, const Limits& limits) {
    Report report;
    report.total = int(questions.size());
    report.wordDuplicates = wordDuplicates(questions, language, limits.wordOverlap);
    report.meaningDuplicates = meaningDuplicates(questions, language, limits.meaningSimilarity);
    for (QList<NearDuplicate>* pairs : {&report.wordDuplicates, &report.meaningDuplicates}) {
        for (NearDuplicate& pair : *pairs) {
            const qsizetype group = allowedGroup(limits.sameTopic, pair.first, pair.second);
            if (group < 0)
                continue;
            pair.allowedBecause = limits.sameTopic.at(group).reason;
            report.sameTopicUsed.insert(group);
        }
    }
    report.pictureGiveAways = pictureGiveAways(questions, language, limits.pictureShare);
    for (PictureGiveAway& found : report.pictureGiveAways) {
        const qsizetype group = allowedGroup(limits.samePicture, found.giver, found.asker);
        if (group < 0)
            continue;
        found.allowedBecause = limits.samePicture.at(group).reason;
        report.samePictureUsed.insert(group);
    }
    report.lengthRanks = lengthRanks(questions);
    report.absoluteWords = optionShares(
        questions, [language](const QString& text) { return hasAbsoluteWord(text, language); });
    report.cautiousWording = optionShares(
        questions, [language](const QString& text) { return hasCautiousWording(text, language); });
    report.justifications = optionShares(questions, [language](const QString& text) {
        return hasJustificationClause(text, language);
    });
    report.surfaceReader = surfaceReaderScore(questions, language);
    report.smallLetterStarts = content_check::smallLetterStarts(questions);
    return report;
}

QStringList unusedGroups(const Limits& limits, const QList<Report>& reports) {
    QStringList lines;
    const auto findUnused = [&](const QList<AllowedGroup>& groups, const char* list,
                                QSet<qsizetype> Report::*used) {
        for (qsizetype index = 0; index < groups.size(); ++index) {
            const bool explains = std::any_of(reports.begin(), reports.end(), [&](const Report& r) {
                return (r.*used).contains(index);
            });
            if (explains)
                continue;
            QList<qint64> ids(groups.at(index).ids.begin(), groups.at(index).ids.end());
            std::sort(ids.begin(), ids.end());
            QStringList names;
            for (const qint64 id : ids)
                names << QString::number(id);
            lines << QStringLiteral("%1 group %2 (\"%3\") explains no pair any more")
                         .arg(QLatin1String(list), names.join(QLatin1Char('/')),
                              groups.at(index).reason);
        }
    };
    findUnused(limits.sameTopic, "same-topic", &Report::sameTopicUsed);
    findUnused(limits.samePicture, "same-picture", &Report::samePictureUsed);
    return lines;
}

} // namespace content_check
