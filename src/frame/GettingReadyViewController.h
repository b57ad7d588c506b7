#pragma once

#include "platform/ViewController.h"

// Stands at the root of the window while the start screen is not part of the app.
class GettingReadyViewController final : public ViewController {
    Q_OBJECT
public:
    using ViewController::ViewController;

protected:
    void loadView() override;
};
