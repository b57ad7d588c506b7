#pragma once

#include <QString>
#include <QWidget>

#include <optional>

class GestureRecognizer;
class ImageView;
class QLabel;

// One row of the favourites menu: what a tap opens (0 the favourite questions, 1 the favourite
// signs), its title, its hint and its picture.
struct FavType {
    int index = 0;
    QString text;
    QString subText;
    QString image;
};

// A favourites-menu row: a card (the container, inset `cardInset` in its row) with the row's
// picture, title, hint and a chevron. A tap on the card reports the row; a tap beside it does
// nothing.
class FavoriteCategoryItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit FavoriteCategoryItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 120;

    void configure(const FavType& row);
    void clickOnContainer(GestureRecognizer* recognizer);

    const std::optional<FavType>& category() const { return shown; }

signals:
    void favoriteCategoryClicked(const FavType& row);

private:
    QLabel* textView = nullptr;
    ImageView* imageLabel = nullptr;
    QLabel* subTextLabel = nullptr;
    QWidget* container = nullptr;
    std::optional<FavType> shown;
};
