#include "platform/StoreReview.h"

namespace {
int requests = 0;
}

void StoreReview::requestReview() {
    ++requests;
}

int StoreReview::requestCount() {
    return requests;
}

void StoreReview::resetCount() {
    requests = 0;
}
