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
class SignTypeListViewModel final {
public:
    // Fills the categories afresh, titles in the current language.
    const QList<SignCategory>& loadCategories();
    // The categories loaded last.
    const QList<SignCategory>& categories() const { return loaded; }

    // Whether the key names one of the categories.
    static bool isCategoryKey(const QString& key);
    // The category's title in the current language; empty for an unknown key.
    static QString titleOf(const QString& key);

private:
    QList<SignCategory> loaded;
};
