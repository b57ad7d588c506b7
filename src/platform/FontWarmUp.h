#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <thread>

// Sets the font library up (fontconfig reading the system's font configuration and its cache of
// the installed fonts, some ten milliseconds) on a thread of its own, from the start of the
// process, so that it runs while the application object connects to the display rather than
// at the first text laid out, on the way to the first frame. The library is made for such use
// from several threads; Qt then finds it set up. Once the application object exists, the same
// thread can go on with the next step, Qt's font database (listing every installed face, some
// more milliseconds), while the first screen is made: every function of Qt's font database may be
// called from any thread, one at a time.
class FontWarmUp {
public:
    FontWarmUp();
    // Waits for it.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Runs `next` on the thread once the font library is set up; the first call only, and before
    // wait(). Call it once the application object exists.
    void then(std::function<void()> next);
    // Returns once the font library is set up and what then() gave has run; call before the
    // first font is asked for, and before the application object ends.
    void wait();
    // Whether the thread is done: the font library set up and what then() gave run.
    bool isDone() const { return done; }

private:
    std::promise<std::function<void()>> handedOver;
    bool given = false;
    std::atomic<bool> done = false;
    std::thread thread;
};
