#pragma once

#include "reference/SignTypeListViewModel.h"

#include <QWidget>

#include <optional>

class GestureRecognizer;
class ImageView;
class QLabel;

// One row of the sign categories: a card (the container) with the category's icon and title. A
// tap on the card reports the category's key; a tap beside it does nothing.
// Widgets by object name: "container", "icon", "label".
class SignCategoryItemCell final : public QWidget {
    Q_OBJECT
public:
    explicit SignCategoryItemCell(QWidget* parent = nullptr);

    static constexpr int rowHeight = 120;

    void configure(const SignCategory& shown);
    const std::optional<SignCategory>& category() const { return shownCategory; }

    // A tap on the card: reports the key once the cell shows a category.
    void clickOnContainer();

signals:
    void signCategoryClicked(const QString& key);

private:
    QWidget* container;
    ImageView* icon;
    QLabel* label;
    std::optional<SignCategory> shownCategory;
};
