#include "reference/SignsGridViewModel.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"

bool SignsGridViewModel::loadSigns(const QString& category) {
    try {
        const QList<TrafficSign> signs = fetchSignsOfCategory(category);
        list = pairSigns(signs, loadSignStates(trafficSignTableName()));
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::issueWithDb, error);
        return false;
    }
}

bool SignsGridViewModel::toggleFavorite(const TrafficSign& sign) {
    return toggleSignFavorite(sign.id, ConsoleText::issueWithDb);
}
