#pragma once

// The mode of the practice pager and its pages: the whole bank, or the questions last answered
// wrongly. The pager is opened with it through its typed screen key.

#include "frame/ScreenKeys.h"
