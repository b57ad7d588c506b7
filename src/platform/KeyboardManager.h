#pragma once

// Keeps text fields clear of the on-screen keyboard. A desktop has no such keyboard, so the
// manager is the one switch the app turns on at launch.
class KeyboardManager final {
public:
    static KeyboardManager& shared();

    bool enable = false;

private:
    KeyboardManager() = default;
};
