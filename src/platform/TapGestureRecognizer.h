#pragma once

#include "platform/GestureRecognizer.h"

// A single tap on a widget: press and release without moving further than a few pixels. Its
// targets run once, with the state Ended, when the tap is recognised. A press on an enabled
// control inside the view (a button, a list, a text field) is the control's own tap.
class TapGestureRecognizer final : public GestureRecognizer {
    Q_OBJECT
public:
    explicit TapGestureRecognizer(QWidget* view) : GestureRecognizer(view) {}

    // How far the touch may wander and still be a tap.
    static constexpr qreal slop = 10;

protected:
    bool tracksPressOn(QWidget* target) const override;
    void moved() override;
    void released() override;

private:
    bool wandered() const;
};
