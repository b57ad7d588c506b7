#pragma once

// Loads the traffic signs marked favourite in the current language and toggles a sign's mark.
// One shared instance; it reports to the favourite-sign grid while that exists.

#include "platform/Listener.h"
#include "store/Wrappers.h"

#include <optional>

class FavoritesHolderDelegate {
public:
    virtual ~FavoritesHolderDelegate() = default;
    // The favourite signs in catalogue order (possibly none).
    virtual void favoriteSignsLoaded(const QList<TrafficSignWrapperPtr>& signs) = 0;
};

// The app uses the shared instance; a test makes its own.
class FavoritesHolder final {
public:
    static FavoritesHolder& shared();
    FavoritesHolder() = default;

    // The one screen told of the favourite signs (held weakly when it is a QObject).
    void setListener(FavoritesHolderDelegate* delegate) { reportTo.set(delegate); }
    FavoritesHolderDelegate* listener() const { return reportTo.get(); }

    // Reads the favourite signs and reports them to the listener. False, after the failure and its
    // cause are printed, when either database could not be read: the listener is not told.
    bool fetchFavoriteSigns();
    // Flips the favourite mark of `sign` in the progress database and tells nobody; answers the
    // mark now stored, or nothing, after the failure and its cause are printed, when nothing was
    // stored.
    static std::optional<bool> insertOrUpdateQuestion(const TrafficSign& sign);

private:
    Listener<FavoritesHolderDelegate> reportTo;
};
