#pragma once

#include "store/Wrappers.h"

#include <QList>
#include <QString>

#include <optional>

// The signs of one category with the learner's favourite marks, and the favourite write.
class SignsGridViewModel final {
public:
    // Reads the category's signs and marks in the current language into `list`. On a database
    // failure prints "Issue with db", keeps `list` as it was and answers false.
    bool loadSigns(const QString& category);
    // Flips the stored favourite mark of the sign (whatever a tile shows) and answers the mark now
    // stored; on a failure prints "Issue with db" with its cause and answers nothing.
    static std::optional<bool> toggleFavorite(const TrafficSign& sign);
    // Every sign of the category in catalogue order, each with its mark.
    const QList<TrafficSignWrapperPtr>& signs() const { return list; }

private:
    QList<TrafficSignWrapperPtr> list;
};
