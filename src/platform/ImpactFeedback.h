#pragma once

#include <QList>

// A short vibration of a given strength. A desktop has no haptics: each impact is only
// recorded, so tests can see that one was asked for.
class ImpactFeedback final {
public:
    enum class Style { light, medium, heavy };

    explicit ImpactFeedback(Style style = Style::medium) : style(style) {}
    void impactOccurred() const;

    static QList<Style> occurred();
    static void clearRecord();

private:
    Style style;
};
