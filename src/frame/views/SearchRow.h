#pragma once

// The list view a searchable list screen shows its painted rows in (the search row above it is
// `SearchBar`).

class QAbstractItemView;
class QListView;
class QWidget;
class SearchFilterModel;

// A list of painted rows: no selection, no editing, scrolled by the pixel, no horizontal bar.
// Rows share a height unless `uniformRows` is false; then the list is a MeasuredListView, which
// measures the rows it shows first and the others in later turns, and all again at a new width.
QListView* makeListView(QWidget* parent, bool uniformRows = true);

// Each new search text shows its rows from the top, however far the list was scrolled before.
void showSearchesFromTheTop(QAbstractItemView* list, const SearchFilterModel* search);
