#include "shell/StateSelectionViewModel.h"

#include "store/ConsoleTexts.h"

#include <QDebug>

bool StateSelectionViewModel::setupData() {
    states.clear();
    try {
        states = fetchStates();
    } catch (const DatabaseError&) {
        printLine(ConsoleText::stateListIssueWithDb);
        return false;
    }
    return true;
}
