#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Text as search compares it: letter case folded and accents dropped (decomposed, the combining
// marks left out), so that "senal" typed on a plain keyboard finds "Señal" and "Nino" finds "Niño".
QString foldedForSearch(const QString& text);

// The search of a long list: lets through the rows where any of the search roles holds the typed
// text, anywhere in it, regardless of letter case and accents (spaces count as typed); an empty
// text lets every row through. Rows keep the source's order.
class SearchFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SearchFilterModel(QList<int> searchRoles, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;
    void setSearchText(const QString& text);
    QString searchText() const { return text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void forgetRowTexts() { rowTexts.clear(); }

    QList<int> roles;
    QString text;
    QString foldedText;
    // Each source row's search roles folded, one per line; made at the first search after the
    // rows change, so a keystroke folds only what was typed.
    mutable QList<QString> rowTexts;
};
