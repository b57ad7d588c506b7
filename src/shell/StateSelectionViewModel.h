#pragma once

#include "store/ContentRecords.h"

#include <QList>

// The states of the content database for the state list.
class StateSelectionViewModel final {
public:
    // Loads every state in table order into `states`; false, after one console line, when the
    // database cannot be read (`states` is then empty).
    bool setupData();
    // The states loaded last.
    const QList<State>& states() const { return loaded; }

private:
    QList<State> loaded;
};
