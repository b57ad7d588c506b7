#pragma once

// The frame every screen is built in: its background column, its header row with a back control
// and a centred title, and named pictures on image views.

#include <QMargins>
#include <QString>

class ImageView;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QWidget;

// Gives `widget` the screen background and a column layout with the given margins and spacing.
QVBoxLayout* screenColumn(QWidget* widget, const QMargins& margins = {}, int spacing = 0);

// A header row (role "header") with a tappable back image on the left and a centred title.
struct ScreenHeader {
    QWidget* bar = nullptr;
    QHBoxLayout* row = nullptr;
    ImageView* back = nullptr;
    QLabel* title = nullptr;
};
ScreenHeader makeScreenHeader(QWidget* parent, const QString& backImage, const QString& title);

// Shows the named image, or clears the view when the resources lack it. The name is kept in the
// view's "imageName" property ("" when cleared).
void setNamedImage(ImageView* view, const QString& name);
