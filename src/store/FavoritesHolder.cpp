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
    } catch (const DatabaseError&) {
        printLine(ConsoleText::favoriteSignsIssueWithDb);
        return;
    }
    if (reportTo)
        reportTo->favoriteSignsLoaded(favorites);
}

void FavoritesHolder::insertOrUpdateQuestion(const TrafficSign& sign) {
    try {
        toggleSignFavorite(sign.id);
    } catch (const DatabaseError&) {
        printLine(ConsoleText::signFavoriteIssueWithDb);
    }
}
