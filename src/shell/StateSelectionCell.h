#pragma once

#include "store/ContentRecords.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <optional>

// Told when the learner taps a state's row.
class StateSelectionCellDelegate {
public:
    virtual ~StateSelectionCellDelegate() = default;
    virtual void stateClicked(const State& state) = 0;
};

// One row of the state list, painted: a white rounded card (the container) with the state's
// title and a chevron. A tap on the card tells the delegate; a tap beside it does nothing.
class StateSelectionCell final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit StateSelectionCell(QObject* parent = nullptr);

    static constexpr int rowHeight = 65;

    // The delegate is held weakly: once it is destroyed, taps are ignored.
    template <class T> void setDelegate(T* screen) {
        delegateObject = screen;
        cellDelegate = screen;
    }

    // What one row shows for `state`: its name in the learner-friendly form.
    static QString labelText(const State& state);
    // The tappable card of a row drawn in `row`.
    static QRect containerRect(const QRect& row);
    // A tap on the container of the row showing `state` (none: the row has no state yet).
    void clickOnContainer(const std::optional<State>& state) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPointer<QObject> delegateObject;
    StateSelectionCellDelegate* cellDelegate = nullptr;
    QPersistentModelIndex pressed;
};
