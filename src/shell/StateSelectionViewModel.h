#pragma once

#include "store/ContentRecords.h"

#include <QList>

class StateSelectionViewController;

// The states of the content database for the state list, and the ones the search lets through.
class StateSelectionViewModel final {
public:
    // Loads every state in table order and hands them to `screen`. A database that cannot be
    // read leaves both lists empty and the screen untouched.
    void setupData(StateSelectionViewController* screen);

    // The states whose stored or shown name contains `text`, ignoring letter case only; all of
    // them for an empty text. Keeps the order of `states`.
    QList<State> filter(const QString& text) const;

    QList<State> states;
    QList<State> filteredData;
};
