#pragma once

#include <QString>

#include <chrono>

// Where the feedback form lives: one page for every language.
class FeedbackViewModel final {
public:
    static QString formURL();
    // How long the page may take to load before the web view gives up on it.
    static constexpr std::chrono::seconds timeout{60};
};
