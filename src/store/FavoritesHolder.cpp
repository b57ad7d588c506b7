#include "store/FavoritesHolder.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"
#include "store/SettingsKeys.h"

#include <QDebug>

FavoritesHolder& FavoritesHolder::shared() {
    static FavoritesHolder holder;
    return holder;
}

void FavoritesHolder::fetchFavoriteSigns() {
    QList<TrafficSignWrapperPtr> favorites;
    try {
        const QList<TrafficSign> signs = fetchSigns();
        for (const TrafficSignWrapperPtr& w :
             pairSigns(signs, loadSignStates(trafficSignTableName()))) {
            if (w->state.favorited)
                favorites.append(w);
        }
    } catch (const DatabaseError&) {
        printLine(ConsoleText::favoriteSignsIssueWithDb);
        return;
    }
    if (listener)
        listener->favoriteSignsLoaded(favorites);
}

void FavoritesHolder::insertOrUpdateQuestion(const TrafficSign& sign) {
    try {
        const QString language = languageSelectedKey().value();
        writeSignState(sign.id, [&language](TrafficSignState& s) {
            s.favorited = !s.favorited;
            s.locale = language;
        });
    } catch (const DatabaseError&) {
        printLine(ConsoleText::signFavoriteIssueWithDb);
    }
}
