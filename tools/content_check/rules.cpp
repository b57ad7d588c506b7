#include "rules.h"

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

} // namespace

QSet<QString> contentWords(const QString& text, Language language) {
    const QSet<QString>& stop = stopWords(language);
    QSet<QString> words;
    QString word;
    const auto keep = [&] {
        if (!word.isEmpty() && !stop.contains(word)) {
            // One plural or verb "s" off, so that "means" meets "mean" and "carros" "carro".
            if (word.size() > 3 && word.endsWith('s') && !word.endsWith(QStringLiteral("ss")))
                word.chop(1);
            words.insert(word);
        }
        word.clear();
    };
    for (const QChar c : withoutAccents(text)) {
        if (c.isLetterOrNumber())
            word.append(c);
        else
            keep();
    }
    keep();
    return words;
}

double similarity(const QSet<QString>& first, const QSet<QString>& second) {
    const QSet<QString>& smaller = first.size() <= second.size() ? first : second;
    const QSet<QString>& larger = first.size() <= second.size() ? second : first;
    const auto shared = std::count_if(smaller.begin(), smaller.end(),
                                      [&](const QString& word) { return larger.contains(word); });
    const qsizetype together = first.size() + second.size() - shared;
    return together == 0 ? 0.0 : double(shared) / double(together);
}

QSet<QString> questionWords(const Question& question, Language language) {
    return contentWords(question.text + ' ' + question.rightOption(), language);
}

bool Limits::allowed(qint64 first, qint64 second) const {
    return std::any_of(allowedGroups.begin(), allowedGroups.end(), [&](const QSet<qint64>& group) {
        return group.contains(first) && group.contains(second);
    });
}

bool rightOptionStrictlyLongest(const Question& question) {
    const qsizetype right = question.rightOption().size();
    for (int index = 0; index < question.options.size(); ++index) {
        if (index != question.answer - 1 && question.options.at(index).size() >= right)
            return false;
    }
    return true;
}

Report check(const QList<Question>& questions, Language language, const Limits& limits) {
    Report report;
    report.total = int(questions.size());
    QList<QSet<QString>> words;
    for (const Question& question : questions)
        words.append(questionWords(question, language));
    for (qsizetype i = 0; i < questions.size(); ++i) {
        const Question& a = questions.at(i);
        if (rightOptionStrictlyLongest(a))
            ++report.strictlyLongest;
        for (qsizetype j = i + 1; j < questions.size(); ++j) {
            const Question& b = questions.at(j);
            if (!a.image.isEmpty() && !b.image.isEmpty() && a.image != b.image)
                continue;
            if (limits.allowed(a.id, b.id))
                continue;
            const double value = similarity(words.at(i), words.at(j));
            if (value >= limits.duplicateSimilarity)
                report.nearDuplicates.append({std::min(a.id, b.id), std::max(a.id, b.id), value});
        }
    }
    return report;
}

} // namespace content_check
