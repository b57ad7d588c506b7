#pragma once

// The list view a searchable list screen shows its painted rows in (the search row above it is
// `SearchBar`).

class QListView;
class QWidget;

// A list of painted rows: no selection, no editing, scrolled by the pixel, no horizontal bar.
// Rows share a height unless `uniformRows` is false; then they are measured in batches.
QListView* makeListView(QWidget* parent, bool uniformRows = true);
