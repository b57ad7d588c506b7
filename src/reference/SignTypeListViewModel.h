#pragma once

#include <QList>
#include <QString>

// One sign category: the key the sign grid selects signs by, its title in the language current
// when the list was built, and the name of its icon.
struct SignCategory {
    QString key;
    QString title;
    QString image;
};

// The nine sign categories, in the order the categories screen shows them.
class SignTypeListViewModel {
public:
    QList<SignCategory> categories;

    // Fills `categories` afresh, titles in the current language.
    const QList<SignCategory>& loadCategories();

    // Whether the key names one of the categories.
    static bool isCategoryKey(const QString& key);
    // The category's title in the current language; empty for an unknown key.
    static QString titleOf(const QString& key);
};
