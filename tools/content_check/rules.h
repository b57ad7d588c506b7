#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The rules that keep the question bank teaching: no question may nearly repeat another, and the
// right option may not give itself away by being the longest one too often.
namespace content_check {

enum class Language { English, Spanish };

// What the rules need of one question.
struct Question {
    qint64 id = 0;
    QString text;
    QStringList options; // a, b, c, d as written; an unused d is empty
    int answer = 0;      // 1 = a … 4 = d
    QString image;

    QString rightOption() const { return options.value(answer - 1); }
};

// Two questions whose words nearly match; `first` is the lower id.
struct NearDuplicate {
    qint64 first = 0;
    qint64 second = 0;
    double similarity = 0.0;
};

struct Limits {
    // Word-set similarity at or above which two questions count as asking the same thing. In the
    // bank as first written, every pair at 0.5 or more was a copy or a close rewording, apart
    // from a few pairs where one changed word changes the fact (uphill or downhill); below 0.5
    // lie neighbouring facts such as the left-turn and right-turn hand signals.
    double duplicateSimilarity = 0.5;
    // The largest share of questions whose right option may be strictly the longest.
    double strictlyLongestShare = 0.30;
    // Groups of ids that share most of their words on purpose; two ids of one group are never
    // near-duplicates.
    QList<QSet<qint64>> allowedGroups;

    bool allowed(qint64 first, qint64 second) const;
};

struct Report {
    QList<NearDuplicate> nearDuplicates;
    int strictlyLongest = 0;
    int total = 0;

    double strictlyLongestShare() const { return total ? double(strictlyLongest) / total : 0.0; }
    bool passes(const Limits& limits) const {
        return nearDuplicates.isEmpty() && strictlyLongestShare() <= limits.strictlyLongestShare;
    }
};

// The words that carry meaning: lower-cased, without accents, without a plural "s", without the
// little words ("the", "de", …) that every question shares. Negations stay: they change the fact.
QSet<QString> contentWords(const QString& text, Language language);

// Jaccard similarity of two word sets: the words they share over all their words.
double similarity(const QSet<QString>& first, const QSet<QString>& second);

// The content words of a question's text and right option together, so that a fact asked one
// way round and answered the other way round still matches.
QSet<QString> questionWords(const Question& question, Language language);

// True when the right option has more characters than every other option.
bool rightOptionStrictlyLongest(const Question& question);

// Runs both rules over one language's questions. Two picture questions showing different
// pictures are never near-duplicates: the picture is what they ask about.
Report check(const QList<Question>& questions, Language language, const Limits& limits);

} // namespace content_check
