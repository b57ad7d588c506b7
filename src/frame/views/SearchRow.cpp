#include "frame/views/SearchRow.h"

#include "frame/views/Style.h"
#include "platform/NamedImage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

SearchRow makeSearchRow(QWidget* parent, const QString& placeholder, const QString& cancelText) {
    SearchRow parts;
    parts.row = new QHBoxLayout;
    parts.row->setContentsMargins(16, 4, 16, 8);
    parts.row->setSpacing(4);
    parts.field = new QLineEdit(parent);
    parts.field->setObjectName(QStringLiteral("searchBar"));
    setRole(parts.field, Role::Search);
    parts.field->setPlaceholderText(placeholder);
    // The clear button takes its icon from the stylesheet only when the field is polished first.
    parts.field->ensurePolished();
    parts.field->setClearButtonEnabled(true);
    parts.field->setFocusPolicy(Qt::ClickFocus);
    parts.field->addAction(
        QIcon(NamedImage::get(QStringLiteral("ic_search"), {20, 20}, parent->devicePixelRatioF())),
        QLineEdit::LeadingPosition);
    parts.cancel = new QPushButton(cancelText, parent);
    parts.cancel->setObjectName(QStringLiteral("cancelButton"));
    setRole(parts.cancel, Role::Text);
    parts.cancel->setCursor(Qt::PointingHandCursor);
    parts.cancel->setFocusPolicy(Qt::NoFocus);
    parts.cancel->hide();
    parts.row->addWidget(parts.field, 1);
    parts.row->addWidget(parts.cancel);
    return parts;
}

QListView* makeListView(QWidget* parent, bool uniformRows) {
    auto* list = new QListView(parent);
    list->setUniformItemSizes(uniformRows);
    // Rows of different heights are measured one by one: the first screenful at once, the rest
    // in small steps between events, so that a long list opens and filters quickly.
    if (!uniformRows)
        list->setLayoutMode(QListView::Batched);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    return list;
}
