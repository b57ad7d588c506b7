#pragma once

// The rows of the scorecard, painted from the ScoreCardModel roles: a card with the verdict icon,
// "Q: " and the question, a heart, the learner's answer in the verdict's colour, and the right
// answer under its caption. A text row is 200 high; a row whose question has a picture shows it
// and is 240 high. A row grows when a long question or answer needs more, so that no text is cut
// (Spanish texts run longer).

#include "frame/views/RowTable.h"
#include "store/Wrappers.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

class QAbstractItemView;

#include <memory>

class LaidOutText;

// How a scorecard row is painted, filled once when the delegate is made.
struct ScoreCardStyle {
    QMargins listInsets{4, 4, 4, 12}; // around the rows of the list
    QMargins inset = cardInset;       // the card's inset from its row
    QMargins padding{17, 13, 13, 13}; // the content's inset from the card's edge (border included)
    int spacing = 8;                  // between the question, the answer and the right answer
    int iconGap = 10;                 // between the verdict icon, the question and the heart
    int pictureGap = 12;              // between the picture and the answers, and above the caption
    int captionGap = 2;               // between the caption and the right answer
    int verdictSize = 24;
    int heartSize = 32;
    int pictureSize = 96;
    QFont questionFont;
    QFont bodyFont;
    QFont captionFont;
    QColor text;
    QColor caption;
    QColor correct;
    QColor incorrect;
    QColor unanswered;
    QColor heartOn;

    static ScoreCardStyle standard();
};

// The delegate of the scorecard's list. Each row's texts are laid out once per list width and
// kept; a tap on the heart flips the row's mark in the model and reports the question.
class ScoreCardCell final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int textRowHeight = 200;
    static constexpr int imageRowHeight = 240;

    // The delegate of `list`'s rows.
    explicit ScoreCardCell(QAbstractItemView* list);
    ~ScoreCardCell() override;

    // The heart's tappable square in the row drawn at `rect`.
    QRect favIconRect(const QModelIndex& index, const QRect& rect) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    // The learner has just flipped the favourite mark of the row's question.
    void favoriteClicked(const QuestionWrapperPtr& wrapper);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    struct RowLayout;
    // The row's parts at the list width `width`, laid out at the first call.
    const RowLayout& layoutOf(const QModelIndex& index, int width) const;
    // The card area of the row drawn at `rect`: the row less the list's insets at the ends.
    QRect rowArea(const QModelIndex& index, const QRect& rect) const;
    void clickOnFav(QAbstractItemModel* model, const QModelIndex& index);
    // Draws the icons again when the device pixel ratio changed.
    void preparePixmaps(qreal devicePixelRatio) const;
    const QPixmap& icon(const QString& name) const;
    const QPixmap& picture(const QString& name) const;

    // The card drawn once: corners of `cardCorner`, copied as drawn, and edges and middle wide
    // enough to be repeated in few pieces.
    static constexpr int cardPixmapSize = 128;
    static constexpr int cardCorner = 20;

    ScoreCardStyle style;
    mutable std::shared_ptr<const LaidOutText> caption;
    mutable int layoutWidth = -1;
    mutable QHash<QString, std::shared_ptr<RowLayout>> layouts; // at layoutWidth, by content
    mutable qreal pixmapRatio = 0;
    mutable QPixmap heartOff, heartOn, card;
    mutable QColor cardBackground;
    mutable QHash<QString, QPixmap> icons;    // verdict icons, by name
    mutable QHash<QString, QPixmap> pictures; // question pictures, by name
    QPersistentModelIndex pressed;
};
