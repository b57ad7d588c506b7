#include "text.h"

#include <algorithm>

namespace content_check {

namespace {

QSet<QString> wordSet(const QString& words) {
    const QStringList list = words.split(' ');
    return QSet<QString>(list.begin(), list.end());
}

const QSet<QString>& stopWords(Language language) {
    static const QSet<QString> english = wordSet(QStringLiteral(
        "a an the and or of to in on at for by with from as is are be been it its this that these "
        "those you your i we they he she them their there here what which who when where why how "
        "should must may can will would do does if than then so any all some one"));
    // Written without accents: words are compared after their accents are removed.
    static const QSet<QString> spanish = wordSet(QStringLiteral(
        "el la los las un una unos unas y e o u de del al a en con por para que se es son ser "
        "esta este estos estas ese esa eso lo le les su sus usted ustedes si cuando donde que cual "
        "quien como debe deben puede pueden mas muy ya hay tu"));
    return language == Language::English ? english : spanish;
}

QString withoutAccents(const QString& text) {
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString plain;
    plain.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain.append(c);
    }
    return plain;
}

bool endsWithDoubledConsonant(const QString& word) {
    if (word.size() < 2 || word.back() != word.at(word.size() - 2))
        return false;
    return !QStringLiteral("aeioulsz").contains(word.back());
}

QString englishStem(QString word) {
    if (word.size() <= 3)
        return word;
    if (word.endsWith(QStringLiteral("ies")) && word.size() > 4)
        word = word.chopped(3) + 'y';
    else if (word.endsWith('s') && !word.endsWith(QStringLiteral("ss")) &&
             !word.endsWith(QStringLiteral("us")))
        word.chop(1);
    for (const char* ending : {"ing", "ed", "er", "ly"}) {
        const QLatin1String suffix(ending);
        if (word.endsWith(suffix) && word.size() - suffix.size() >= 3) {
            word.chop(suffix.size());
            if (endsWithDoubledConsonant(word)) // "stopped" → "stop"
                word.chop(1);
            break;
        }
    }
    if (word.endsWith('e') && word.size() > 3) // "brake" meets "braking"
        word.chop(1);
    return word;
}

QString spanishStem(QString word) {
    // Longest endings first; one ending comes off.
    for (const char* ending : {"arse", "erse", "irse", "mente", "ciones", "cion", "iendo", "ando",
                               "ados", "idos", "adas", "idas",  "ado",    "ido",  "ada",   "ida",
                               "es",   "s",    "ar",   "er",    "ir",     "a",    "o",     "e"}) {
        const QLatin1String suffix(ending);
        if (word.endsWith(suffix) && word.size() - suffix.size() >= 3) {
            word.chop(suffix.size());
            break;
        }
    }
    return word;
}

// The words of `words`, split at spaces, followed by `phrases`.
QStringList wordsAndPhrases(const char* words, std::initializer_list<const char*> phrases) {
    QStringList list = QString::fromLatin1(words).split(QLatin1Char(' '));
    for (const char* phrase : phrases)
        list.append(QString::fromLatin1(phrase));
    return list;
}

// The positions in `words` where `phrase` (plain words separated by spaces) starts.
QList<qsizetype> phraseStarts(const QStringList& words, const QString& phrase) {
    const QStringList parts = phrase.split(' ');
    QList<qsizetype> starts;
    for (qsizetype start = 0; start + parts.size() <= words.size(); ++start) {
        if (std::equal(parts.begin(), parts.end(), words.begin() + start))
            starts.append(start);
    }
    return starts;
}

// True when one of `phrases` stands in `words` with none of its words inside one of `exceptions`.
bool holdsPhrase(const QStringList& words, const QStringList& phrases,
                 const QStringList& exceptions) {
    QList<bool> excepted(words.size(), false);
    for (const QString& exception : exceptions) {
        const qsizetype length = exception.count(' ') + 1;
        for (const qsizetype start : phraseStarts(words, exception))
            std::fill_n(excepted.begin() + start, length, true);
    }
    for (const QString& phrase : phrases) {
        const qsizetype length = phrase.count(' ') + 1;
        for (const qsizetype start : phraseStarts(words, phrase)) {
            if (std::none_of(excepted.begin() + start, excepted.begin() + start + length,
                             [](bool inside) { return inside; }))
                return true;
        }
    }
    return false;
}

} // namespace

QStringList plainWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : withoutAccents(text)) {
        if (c.isLetterOrNumber()) {
            word.append(c);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QSet<QString> contentWords(const QString& text, Language language) {
    const QSet<QString>& stop = stopWords(language);
    QSet<QString> words;
    for (QString word : plainWords(text)) {
        if (stop.contains(word))
            continue;
        // One plural or verb "s" off, so that "means" meets "mean" and "carros" "carro".
        if (word.size() > 3 && word.endsWith('s') && !word.endsWith(QStringLiteral("ss")))
            word.chop(1);
        words.insert(word);
    }
    return words;
}

QString stem(const QString& word, Language language) {
    return language == Language::English ? englishStem(word) : spanishStem(word);
}

QHash<QString, int> stemCounts(const QString& text, Language language) {
    const QSet<QString>& stop = stopWords(language);
    QHash<QString, int> counts;
    for (const QString& word : plainWords(text)) {
        if (!stop.contains(word))
            ++counts[stem(word, language)];
    }
    return counts;
}

const QStringList& absoluteWords(Language language) {
    static const QStringList english = {
        "always",     "never",    "all",     "every",    "everyone",   "everybody",
        "everything", "none",     "nothing", "nobody",   "only",       "any",
        "anyone",     "anything", "ever",    "whatever", "completely", "entirely"};
    // Without accents, as the words are compared.
    static const QStringList spanish = {
        "siempre",    "nunca",     "jamas",      "todo",          "toda",      "todos", "todas",
        "ningun",     "ninguno",   "ninguna",    "nada",          "nadie",     "solo",  "solamente",
        "unicamente", "cualquier", "cualquiera", "completamente", "totalmente"};
    return language == Language::English ? english : spanish;
}

bool hasAbsoluteWord(const QString& text, Language language) {
    const QStringList& absolute = absoluteWords(language);
    const QStringList words = plainWords(text);
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return absolute.contains(word); });
}

const QStringList& cautiousWords(Language language) {
    // Word forms as they are compared (lower case, without accents), then phrases, which count
    // only whole and in order. In Spanish "seguro" is also insurance, so "safe" counts in its
    // phrases only.
    static const QStringList english = wordsAndPhrases(
        "slow slowly slower slowing slows slowed yield yields yielding yielded safe safely safer "
        "safest careful carefully caution cautious cautiously check checks checking checked look "
        "looks looking looked signal signals signaling signaled wait waits waiting waited reduce "
        "reduces reducing reduced watch watches watching ready prepare prepared alert extra gently "
        "gradually patient patiently",
        {"stay back", "stay well back", "keep back", "keep well back"});
    static const QStringList spanish = wordsAndPhrases(
        "despacio lento lenta lentos lentas lentamente reduzca reducir reduce reduciendo disminuya "
        "disminuir disminuye ceda ceder cede cediendo prudente prudencia precaucion cuidado "
        "cuidadoso cuidadosa cuidadosos cuidadosas cuidadosamente revise revisar revisa revisando "
        "verifique verificar compruebe comprobar mire mirar mira mirando observe observar fijese "
        "fijarse direccional direccionales espere esperar espera esperando vigile vigilar atento "
        "atenta atentos atentas alerta preparese prepararse preparado preparada preparados "
        "preparadas listo listos extra suavemente gradualmente paciencia paciente",
        {"sea seguro", "es seguro", "es segura", "son seguros", "son seguras", "mas seguro",
         "mas segura", "mas seguros", "mas seguras", "lugar seguro", "espacio seguro",
         "velocidad segura", "distancia segura", "con seguridad", "sin peligro", "mantengase atras",
         "mantenerse atras", "quedese atras", "quedarse atras"});
    return language == Language::English ? english : spanish;
}

bool hasCautiousWording(const QString& text, Language language) {
    QStringList words = plainWords(text);
    if (language == Language::Spanish) {
        // A verb with its pronouns joined on counts as the verb: "revisarlas", "orillese",
        // "mirelo" (accents are gone by now).
        static const QStringList pronouns = {"selos", "selas", "selo", "sela", "los", "las", "les",
                                             "nos",   "lo",    "la",   "le",   "me",  "se"};
        const QStringList& listed = cautiousWords(language);
        for (QString& word : words) {
            for (const QString& pronoun : pronouns) {
                const QString verb = word.chopped(std::min(word.size(), pronoun.size()));
                if (word.endsWith(pronoun) && listed.contains(verb)) {
                    word = verb;
                    break;
                }
            }
        }
    }
    return holdsPhrase(words, cautiousWords(language), {});
}

const QStringList& justificationMarkers(Language language) {
    static const QStringList english = {"because", "since", "so"};
    static const QStringList spanish = {"porque",        "pues",      "ya que",  "puesto que",
                                        "dado que",      "para que",  "asi que", "de modo que",
                                        "de manera que", "por lo que"};
    return language == Language::English ? english : spanish;
}

bool hasJustificationClause(const QString& text, Language language) {
    // "so" leads a reason ("…, so it can pass") unless it stands in one of these.
    static const QStringList notReasons = {"do so",   "or so",   "so far",
                                           "so long", "so much", "so many"};
    return holdsPhrase(plainWords(text), justificationMarkers(language),
                       language == Language::English ? notReasons : QStringList());
}

} // namespace content_check
