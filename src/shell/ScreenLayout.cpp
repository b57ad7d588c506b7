#include "shell/ScreenLayout.h"

#include <QVBoxLayout>
#include <QWidget>

QVBoxLayout* screenColumn(QWidget* screen) {
    screen->setProperty("role", "screen");
    screen->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}
