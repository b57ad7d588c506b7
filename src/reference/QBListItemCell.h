#pragma once

#include "frame/views/MeasuredListView.h"
#include "frame/views/RowTable.h"
#include "store/Wrappers.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QStyledItemDelegate>

class CardPress;

// How a question row is painted, filled once when the delegate is made.
struct QuestionCellStyle {
    QMargins inset = cardInset; // the card's inset from the row
    int padding = 16;           // the content's inset in the card
    int heartSize = 28;
    int heartTouch = 44; // the heart's tappable square, centred on it
    int checkSize = 18;
    int pictureHeight = 120;
    qreal cornerRadius = 14;
    QFont questionFont;
    QFont answerFont;
    QColor questionText;
    QColor answerText;
    QColor card;
    QColor border;
    QColor heartOn;

    static QuestionCellStyle standard();
};

// Where the parts of one row stand.
struct QuestionRowParts {
    QRect card;
    QRect heart;    // the heart's picture; its tappable square is larger (favIconRect)
    QRect question; // "Q: " and the question, every line of it
    QRect picture;  // empty in a row without one
    QRect check;    // the check mark before the answer
    QRect answer;   // the right answer, every line of it
};

// One row of a question list, painted from the QuestionListModel roles (so rows may come through
// a proxy): a card with "Q: " and the question, the picture when the question has one, the right
// answer, and a heart. A row with a picture is at least 240 high, one without at least 160, and
// grows to show the whole question and answer at the list's width: nothing is cut. Until a row has
// been measured (its texts laid out at the list's width) its size hint is its least height. A tap
// on the heart flips the row's mark in the model and reports the question (favoriteClicked); a
// tap elsewhere does nothing.
class QBListItemCell final : public QStyledItemDelegate, public RowHeights {
    Q_OBJECT
public:
    // Where the answer stands in a row without a picture: under the question (the question
    // bank) or at the bottom of the card (the favourite questions).
    enum class SmallAnswer { Top, Bottom };

    explicit QBListItemCell(SmallAnswer smallAnswer, QObject* parent = nullptr);

    static constexpr int rowHeight = 240;      // least height of a row with a picture
    static constexpr int smallRowHeight = 160; // ... of one without
    static int heightFor(const QString& image) {
        return image.isEmpty() ? smallRowHeight : rowHeight;
    }

    // The height of the row at `index` in a list `width` wide: its least height, or more where
    // its texts need it (measured).
    bool isMeasured(int width, const QModelIndex& index) const override;
    int heightAt(int width, const QModelIndex& index, bool measure) const override;
    // The parts of the row at `index` drawn in `row`.
    QuestionRowParts rowParts(const QRect& row, const QModelIndex& index) const;

    // The card of a row drawn in `row`, and the tappable square of its heart.
    QRect cardRect(const QRect& row) const;
    QRect favIconRect(const QRect& row) const;

    // A tap on the heart of the row at `index`: flips its mark in the model and reports it.
    void clickOnFav(QAbstractItemModel* model, const QModelIndex& index);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void favoriteClicked(const QuestionWrapperPtr& question);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct LaidOutRow;
    QRect contentRect(const QRect& row) const;
    QRect heartRect(const QRect& row) const;
    // The row's texts laid out and its parts placed, for a row drawn in `row`.
    LaidOutRow layOut(const QRect& row, const QModelIndex& index) const;
    // Draws the heart and the check mark again when the device pixel ratio changed.
    void preparePixmaps(qreal devicePixelRatio) const;
    // The named picture fitted in `size`, drawn once per name and size.
    const QPixmap& picture(const QString& name, QSize size) const;

    SmallAnswer smallAnswer;
    QuestionCellStyle style;
    // Pixmaps drawn at the device pixel ratio of the last paint; pictures by name.
    mutable qreal pixmapRatio = 0;
    mutable QPixmap heartOff, heartOn, checkMark;
    mutable QHash<QString, QPixmap> pictures;
    // Row heights by question id, for lists of `measuredWidth`: a long list is laid out again at
    // every search, and its texts are laid out once per width.
    mutable int measuredWidth = -1;
    mutable QHash<qint64, int> heights;
    // The least height of every row seen, by question id, at any width.
    mutable QHash<qint64, int> leastHeights;
    CardPress* press;
};
