#pragma once

#include <QString>

// The content stores state names in capitals ("NEW YORK", "DISTRICT COLUMBIA"), and the stored
// choice is compared against those exact keys. Screens show this learner-friendly form instead:
// "New York", "District of Columbia". Display only; never store or compare what it returns.
QString displayStateName(const QString& title);
