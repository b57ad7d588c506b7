#pragma once

// Helpers of the question-list tests: reading the rows a list shows, tapping a row's heart as a
// finger would, and the progress rows as stored.

#include "store/ProgressRecords.h"

#include <QList>

#include <optional>

class QLineEdit;
class QListView;

// The question ids of the rows the list shows, in order.
QList<qint64> shownIds(const QListView* list);
// The row showing question `id`; -1 when it is not shown.
int rowOf(const QListView* list, qint64 id);
// Taps the heart of the row showing question `id` (scrolled into view first).
void tapHeart(QListView* list, qint64 id);
// Types `text` into the field key by key; letters beyond ASCII come as a keyboard's composed input.
void typeText(QLineEdit* field, const QString& text);
// Whether the row of question `id` shows a marked heart.
bool shownFavorite(const QListView* list, qint64 id);

// The stored state of question `id` in the progress table `table`; none without a row (or table).
std::optional<PracticeQuestionState> storedState(const QString& table, qint64 id);
// Writes a whole state row into `table`, creating the table when missing.
void storeState(const QString& table, const PracticeQuestionState& state);
