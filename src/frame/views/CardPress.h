#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>

class QAbstractItemView;
class QStyleOptionViewItem;

// The press on a tappable part of a painted list row, for the delegate that paints the pressed card
// lighter and reports a tap when the release ends the press where it began. Every release on the
// list ends the press, a tap's and a cancelled one's alike: a drag takes the touch with a release
// far outside the list, which the list never hands to the delegate, and the card must not stay lit
// after the finger has gone, nor take the drag's last release over it for a tap.
class CardPress final : public QObject {
    Q_OBJECT
public:
    explicit CardPress(QObject* parent = nullptr);

    // A press lands on `part` (0: no tappable part) of the row at `index`, in the list that
    // paints `option`.
    void begin(const QModelIndex& index, int part, const QStyleOptionViewItem& option);
    // Whether `part` of the row at `index` is held down now.
    bool holds(const QModelIndex& index, int part) const;
    // On a release at `part` of the row at `index`: ends the press and tells whether it began
    // there, which makes the release a tap.
    bool endsOn(const QModelIndex& index, int part);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QPointer<QAbstractItemView> view;
    QPersistentModelIndex held;
    int heldPart = 0;
    QPersistentModelIndex ended;
    int endedPart = 0;
};
