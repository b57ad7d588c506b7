#pragma once

// Asks the store for an in-app review. A desktop has no store: the request is only counted,
// nothing is shown.
class StoreReview final {
public:
    static void requestReview();
    static int requestCount();
    static void resetCount();
};
