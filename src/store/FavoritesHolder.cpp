#include "store/FavoritesHolder.h"

#include "store/ConsoleTexts.h"
#include "store/DatabaseNames.h"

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
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::favoriteSignsIssueWithDb, error);
        return;
    }
    if (reportTo)
        reportTo->favoriteSignsLoaded(favorites);
}

bool FavoritesHolder::insertOrUpdateQuestion(const TrafficSign& sign) {
    return toggleSignFavorite(sign.id, ConsoleText::signFavoriteIssueWithDb);
}
