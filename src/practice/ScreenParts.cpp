#include "practice/ScreenParts.h"

#include "frame/PopToClass.h"
#include "frame/views/BackControl.h"
#include "frame/views/MeasuredLabel.h"
#include "frame/views/Style.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

QLabel* wrappingLabel(Role role, QWidget* parent, bool centred) {
    auto* label = new MeasuredLabel(parent);
    setRole(label, role);
    label->setWordWrap(true);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

void popToMainMenu(ViewController* from) {
    if (NavigationController* navigation = from->navigationController())
        popToViewController(navigation, ScreenKeys::mainMenu, true);
}

RowTable::RowTable(QWidget* parent) : QScrollArea(parent), content(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QVBoxLayout* column = screenColumn(content, {4, 4, 4, 12});
    column->addStretch();
    setWidget(content);
}

void RowTable::setRows(const QList<QWidget*>& rows) {
    qDeleteAll(shown);
    shown = rows;
    auto* column = static_cast<QVBoxLayout*>(content->layout());
    // Top-aligned, a row keeps the height it asks for (for its width) even when the screen has
    // room to spare: the closing stretch takes that, not a row with a stretching part inside.
    for (QWidget* row : rows)
        column->insertWidget(column->count() - 1, row, 0, Qt::AlignTop);
}
