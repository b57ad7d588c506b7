#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// How the content check reads a text: lower-cased words without accents, the little words that
// every question shares left out, and words cut to their stems so that "merge" meets "merging".
namespace content_check {

enum class Language { English, Spanish };

// The text's words in order: lower case, accents removed, split at anything but a letter or digit.
QStringList plainWords(const QString& text);

// The words that carry meaning: plain words without the little words ("the", "de", …) and without
// a plural "s". Negations stay: they change the fact.
QSet<QString> contentWords(const QString& text, Language language);

// A light stem: the word without its usual endings ("merging" → "merg", "señales" → "senal"),
// so that the forms of one word compare equal. Written for this bank's vocabulary, not as a
// complete stemmer.
QString stem(const QString& word, Language language);

// The stems of the text's meaning words, each with how often it stands in the text.
QHash<QString, int> stemCounts(const QString& text, Language language);

// True when the text holds an absolute word ("always", "never", "only", "siempre", "nunca",
// "solo", …), the mark of the option a test-wise learner rules out.
bool hasAbsoluteWord(const QString& text, Language language);

// The absolute words of a language, for the printout.
const QStringList& absoluteWords(Language language);

// True when the text sounds cautious: it holds a word or phrase of caution ("slow", "yield",
// "wait", "stay back", "despacio", "ceder", "sea seguro", …), the mark a test-wise learner keeps.
bool hasCautiousWording(const QString& text, Language language);

// The cautious words and phrases of a language, for the printout.
const QStringList& cautiousWords(Language language);

// True when the text gives a reason for itself: a clause led by "because", "since" or "so"
// ("…, so it can pass"), "porque", "ya que", "para que", …, the mark of a wrong option that argues
// for itself. "do so", "or so", "so far", "so long", "so much" and "so many" give no reason.
bool hasJustificationClause(const QString& text, Language language);

// The words and phrases that lead a justification clause, for the printout.
const QStringList& justificationMarkers(Language language);

} // namespace content_check
