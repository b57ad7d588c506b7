#pragma once

#include <thread>

// Sets the font library up (fontconfig reading the system's font configuration and its cache of
// the installed fonts, some ten milliseconds) on a thread of its own, from the start of the
// process, so that it runs while the application object connects to the display rather than
// at the first text laid out, on the way to the first frame. The library is made for such use
// from several threads; Qt then finds it set up.
class FontWarmUp {
public:
    FontWarmUp();
    // Waits for it.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the font library is set up; call before the first font is asked for.
    void wait();

private:
    std::thread thread;
};
