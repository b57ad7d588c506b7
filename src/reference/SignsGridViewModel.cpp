#include "reference/SignsGridViewModel.h"

#include "store/ConsoleTexts.h"

bool SignsGridViewModel::loadSigns(const QString& category) {
    try {
        const QList<TrafficSign> signs = fetchSignsOfCategory(category);
        list = pairSigns(signs, loadSignStates(signStateTableName()));
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::issueWithDb, error);
        return false;
    }
}

std::optional<bool> SignsGridViewModel::toggleFavorite(const TrafficSign& sign) {
    return toggleSignFavorite(sign.id, ConsoleText::issueWithDb);
}
