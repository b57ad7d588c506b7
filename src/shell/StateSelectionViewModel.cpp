#include "shell/StateSelectionViewModel.h"

#include "store/ConsoleTexts.h"

#include <QDebug>

bool StateSelectionViewModel::setupData() {
    loaded.clear();
    try {
        loaded = fetchStates();
    } catch (const DatabaseError&) {
        printLine(ConsoleText::stateListIssueWithDb);
        return false;
    }
    return true;
}
