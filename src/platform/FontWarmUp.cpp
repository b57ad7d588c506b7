#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp()
    : thread([this, next = handedOver.get_future()]() mutable {
          FcInit();
          if (const std::function<void()> step = next.get())
              step();
          done = true;
      }) {}

FontWarmUp::~FontWarmUp() {
    wait();
}

void FontWarmUp::then(std::function<void()> next) {
    if (given)
        return;
    given = true;
    handedOver.set_value(std::move(next));
}

void FontWarmUp::wait() {
    then({});
    if (thread.joinable())
        thread.join();
}
