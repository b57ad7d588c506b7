#pragma once

// Keeps text fields clear of the on-screen keyboard. A desktop has no such keyboard, so the
// manager is the one switch the app turns on at launch.
class KeyboardManager final {
public:
    static KeyboardManager& shared();

    // Off until the app turns it on at launch.
    bool isEnabled() const { return enable; }
    void setEnable(bool on) { enable = on; }

private:
    KeyboardManager() = default;

    bool enable = false;
};
