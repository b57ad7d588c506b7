#include "reference/SignsGridViewModel.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"
#include "store/SettingsKeys.h"

void flipSignFavorite(const TrafficSign& sign) {
    const QString language = languageSelectedKey().value();
    writeSignState(sign.id, [&language](TrafficSignState& state) {
        state.favorited = !state.favorited;
        state.locale = language;
    });
}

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
        flipSignFavorite(sign);
        return true;
    } catch (const DatabaseError&) {
        printLine(QString::fromLatin1(ConsoleText::issueWithDb));
        return false;
    }
}
