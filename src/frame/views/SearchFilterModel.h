#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// The search of a long list: lets through the rows where any of the search roles holds the typed
// text, anywhere in it and regardless of letter case only (accents and spaces count as typed); an
// empty text lets every row through. Rows keep the source's order.
class SearchFilterModel final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit SearchFilterModel(QList<int> searchRoles, QObject* parent = nullptr);

    void setSearchText(const QString& text);
    QString searchText() const { return text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QList<int> roles;
    QString text;
};
