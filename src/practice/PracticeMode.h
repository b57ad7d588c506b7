#pragma once

#include "store/ContentRecords.h"

#include <cstdint>

// A practice page shows either a question of the whole bank (with its counter) or one of the quiz
// of questions last answered wrongly (headed "Quiz").
enum class PracticeMode : std::uint8_t { practice, quiz };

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
