#include "platform/Device.h"

namespace {
Device::Idiom current = Device::Idiom::phone;
}

Device::Idiom Device::idiom() {
    return current;
}

void Device::setIdiom(Idiom idiom) {
    current = idiom;
}
