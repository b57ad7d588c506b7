#include "shell/StateSelectionViewModel.h"

#include "shell/StateSelectionViewController.h"
#include "store/StateNames.h"

#include <QDebug>

void StateSelectionViewModel::setupData(StateSelectionViewController* screen) {
    states.clear();
    QList<State> loaded;
    try {
        loaded = fetchStates();
    } catch (const DatabaseError&) {
        qInfo().noquote() << "StateSelectionViewModel:setupData: Issue with db";
        return;
    }
    states = loaded;
    filteredData = loaded;
    screen->filteredData = loaded;
    screen->reloadData();
}

QList<State> StateSelectionViewModel::filter(const QString& text) const {
    if (text.isEmpty())
        return states;
    QList<State> found;
    for (const State& state : states)
        if (state.title.contains(text, Qt::CaseInsensitive) ||
            displayStateName(state.title).contains(text, Qt::CaseInsensitive))
            found.append(state);
    return found;
}
