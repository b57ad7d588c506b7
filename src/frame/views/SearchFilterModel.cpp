#include "frame/views/SearchFilterModel.h"

#include <algorithm>

QString foldedForSearch(const QString& text) {
    // Plain ASCII (most English text) has no accents to drop and folds to lower case.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}

SearchFilterModel::SearchFilterModel(QList<int> searchRoles, QObject* parent)
    : QSortFilterProxyModel(parent), roles(std::move(searchRoles)) {}

void SearchFilterModel::setSourceModel(QAbstractItemModel* model) {
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    forgetRowTexts();
    // Connected before the proxy's own handlers, so the rows are filtered with their new texts.
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this, &SearchFilterModel::forgetRowTexts);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &SearchFilterModel::forgetRowTexts);
        connect(model, &QAbstractItemModel::rowsInserted, this, &SearchFilterModel::forgetRowTexts);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &SearchFilterModel::forgetRowTexts);
        connect(model, &QAbstractItemModel::rowsMoved, this, &SearchFilterModel::forgetRowTexts);
        connect(model, &QAbstractItemModel::dataChanged, this, &SearchFilterModel::forgetRowTexts);
    }
    QSortFilterProxyModel::setSourceModel(model);
}

void SearchFilterModel::setSearchText(const QString& searchText) {
    if (searchText == text)
        return;
    text = searchText;
    foldedText = foldedForSearch(text);
    // Rebuilt in one pass: filtering again row by row removes and inserts each run of rows on
    // its own, which grows with the square of the list's length.
    invalidate();
}

bool SearchFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (foldedText.isEmpty())
        return true;
    const QAbstractItemModel* source = sourceModel();
    if (rowTexts.size() != source->rowCount(sourceParent)) {
        rowTexts.clear();
        rowTexts.reserve(source->rowCount(sourceParent));
        for (int row = 0; row < source->rowCount(sourceParent); ++row) {
            const QModelIndex index = source->index(row, 0, sourceParent);
            QStringList texts;
            for (int role : roles)
                texts.append(index.data(role).toString());
            rowTexts.append(foldedForSearch(texts.join(u'\n')));
        }
    }
    return rowTexts.at(sourceRow).contains(foldedText);
}
