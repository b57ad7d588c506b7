#pragma once

#include "frame/ScreenKeys.h"
#include "store/ContentRecords.h"

// How a practice page asks its pager to show the page after or before the one shown.
class PracticeNavDelegate {
public:
    virtual ~PracticeNavDelegate() = default;
    virtual void goToNextPage() = 0;
    virtual void goToPreviousPage() = 0;
};

// How a practice page asks its pager to store a favourite toggle of its question.
class PracticeFavoriteDelegate {
public:
    virtual ~PracticeFavoriteDelegate() = default;
    virtual void favoriteChanged(const PracticeQuestion& question) = 0;
};
