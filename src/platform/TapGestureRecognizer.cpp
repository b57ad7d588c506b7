#include "platform/TapGestureRecognizer.h"

bool TapGestureRecognizer::wandered() const {
    return (samples().last().global - samples().first().global).manhattanLength() > slop;
}

void TapGestureRecognizer::moved() {
    if (state() == State::Possible && wandered())
        fail();
}

void TapGestureRecognizer::released() {
    if (state() == State::Possible && !wandered())
        tryToBegin(State::Ended);
}
