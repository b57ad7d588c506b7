#pragma once

#include "platform/GestureRecognizer.h"

// A single tap on a widget: press and release without moving further than a few pixels. Its
// targets run once, with the state Ended, when the tap is recognised.
class TapGestureRecognizer final : public GestureRecognizer {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QWidget* view) : GestureRecognizer(view) {}

    // How far the touch may wander and still be a tap.
    static constexpr qreal slop = 10;

protected:
    void moved() override;
    void released() override;

private:
    bool wandered() const;
};
