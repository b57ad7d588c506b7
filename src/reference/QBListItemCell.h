#pragma once

#include "store/Wrappers.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class CardPress;

// How a question row is painted, filled once when the delegate is made.
struct QuestionCellStyle {
    int sideMargin = 12; // the card's inset from the row, left and right
    int gap = 8;         // ... top and bottom
    int padding = 16;    // the content's inset in the card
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

// One row of a question list, painted from the QuestionListModel roles (so rows may come through
// a proxy): a card with "Q: " and the question, the picture when the question has one, the right
// answer, and a heart. Two row kinds: with a picture (240 high) and without (160 high). A tap on
// the heart flips the row's mark in the model and reports the question (favoriteClicked); a tap
// elsewhere does nothing.
class QBListItemCell final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Where the answer stands in a row without a picture: under the question (the question
    // bank) or at the bottom of the card (the favourite questions).
    enum class SmallAnswer { Top, Bottom };

    explicit QBListItemCell(SmallAnswer smallAnswer, QObject* parent = nullptr);

    static constexpr int rowHeight = 240;      // a row with a picture
    static constexpr int smallRowHeight = 160; // a row without
    static int heightFor(const QString& image) {
        return image.isEmpty() ? smallRowHeight : rowHeight;
    }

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
    CardPress* press;
};
