#include "wording.h"

#include <algorithm>

namespace content_check {

OptionShares optionShares(const QList<Question>& questions,
                          const std::function<bool(const QString&)>& marked) {
    OptionShares shares;
    for (const Question& question : questions) {
        for (int index = 0; index < question.options.size(); ++index) {
            const QString& option = question.options.at(index);
            if (option.trimmed().isEmpty())
                continue;
            const int mark = marked(option) ? 1 : 0;
            if (index == question.answer - 1) {
                ++shares.rightOptions;
                shares.right += mark;
            } else {
                ++shares.wrongOptions;
                shares.wrong += mark;
            }
        }
    }
    return shares;
}

QList<int> surfaceReaderKeeps(const Question& question, Language language) {
    QList<int> kept;
    for (int index = 0; index < question.options.size(); ++index) {
        if (!question.options.at(index).trimmed().isEmpty())
            kept.append(index);
    }
    const auto keepOnly = [&](const std::function<bool(const QString&)>& keep) {
        QList<int> left;
        std::copy_if(kept.begin(), kept.end(), std::back_inserter(left),
                     [&](int index) { return keep(question.options.at(index)); });
        if (!left.isEmpty())
            kept = left;
    };
    keepOnly([&](const QString& text) { return !hasJustificationClause(text, language); });
    keepOnly([&](const QString& text) { return !hasAbsoluteWord(text, language); });
    keepOnly([&](const QString& text) { return hasCautiousWording(text, language); });
    return kept;
}

SurfaceReaderScore surfaceReaderScore(const QList<Question>& questions, Language language) {
    SurfaceReaderScore score;
    for (const Question& question : questions) {
        const auto options = std::count_if(question.options.begin(), question.options.end(),
                                           [](const QString& o) { return !o.trimmed().isEmpty(); });
        if (options == 0)
            continue;
        const QList<int> kept = surfaceReaderKeeps(question, language);
        ++score.questions;
        score.guessing += 1.0 / double(options);
        if (kept.contains(question.answer - 1))
            score.right += 1.0 / double(kept.size());
    }
    return score;
}

QStringList smallLetterStarts(const QList<Question>& questions) {
    static const char letters[] = "abcd";
    QStringList found;
    for (const Question& question : questions) {
        for (int index = 0; index < question.options.size(); ++index) {
            const QString& option = question.options.at(index);
            const auto first = std::find_if(option.begin(), option.end(),
                                            [](QChar c) { return c.isLetterOrNumber(); });
            if (first != option.end() && first->isLower())
                found << QStringLiteral("%1 %2").arg(question.id).arg(QLatin1Char(letters[index]));
        }
    }
    return found;
}

QString abridged(const QStringList& items, qsizetype shown) {
    const QString first = items.mid(0, shown).join(QStringLiteral(", "));
    return items.size() <= shown
               ? first
               : QStringLiteral("%1 and %2 more").arg(first).arg(items.size() - shown);
}

} // namespace content_check
