#pragma once

// The parts a searchable list screen is built from: the search field with its cancel control,
// and the list view of painted rows.

#include <QString>

class QHBoxLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

// A search field (role Search, a magnifier in front, a clear control) with a cancel control
// beside it, hidden until the screen shows it. Editing begins with a tap, not when the screen
// appears.
struct SearchRow {
    QHBoxLayout* row = nullptr;
    QLineEdit* field = nullptr;    // object name "searchBar"
    QPushButton* cancel = nullptr; // object name "cancelButton"
};
SearchRow makeSearchRow(QWidget* parent, const QString& placeholder, const QString& cancelText);

// A list of painted rows: no selection, no editing, scrolled by the pixel, no horizontal bar.
// Rows share a height unless `uniformRows` is false; then they are measured in batches.
QListView* makeListView(QWidget* parent, bool uniformRows = true);
