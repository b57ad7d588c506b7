#include "store/FavoritesHolder.h"

#include "store/ConsoleTexts.h"

#include <QDebug>

FavoritesHolder& FavoritesHolder::shared() {
    static FavoritesHolder holder;
    return holder;
}

bool FavoritesHolder::fetchFavoriteSigns() {
    QList<TrafficSignWrapperPtr> favorites;
    try {
        const QList<TrafficSign> signs = fetchSigns();
        for (const TrafficSignWrapperPtr& w :
             pairSigns(signs, loadSignStates(signStateTableName()))) {
            if (w->state.favorited)
                favorites.append(w);
        }
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::favoriteSignsIssueWithDb, error);
        return false;
    }
    if (reportTo)
        reportTo->favoriteSignsLoaded(favorites);
    return true;
}

std::optional<bool> FavoritesHolder::insertOrUpdateQuestion(const TrafficSign& sign) {
    return toggleSignFavorite(sign.id, ConsoleText::signFavoriteIssueWithDb);
}
