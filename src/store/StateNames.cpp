#include "store/StateNames.h"

#include <QStringList>

QString displayStateName(const QString& title) {
    // The one name whose stored form drops a word.
    if (title.compare(QLatin1String("DISTRICT COLUMBIA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("District of Columbia");
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}
