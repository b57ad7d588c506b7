#include "reference/SignsGridViewModel.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"

bool SignsGridViewModel::loadSigns(const QString& category) {
    try {
        const QList<TrafficSign> signs = fetchSignsOfCategory(category);
        list = pairSigns(signs, loadSignStates(trafficSignTableName()));
        return true;
    } catch (const DatabaseError&) {
        printLine(QString::fromLatin1(ConsoleText::issueWithDb));
        return false;
    }
}

bool SignsGridViewModel::toggleFavorite(const TrafficSign& sign) {
    try {
        // The row is found by the sign's id alone; only its flag changes.
        writeSignState(sign.id,
                       [](TrafficSignState& state) { state.favorited = !state.favorited; });
        return true;
    } catch (const DatabaseError&) {
        printLine(QString::fromLatin1(ConsoleText::issueWithDb));
        return false;
    }
}
