#pragma once

#include <QWidget>
#include <functional>

// Runs `then` once, on the turn of the event loop after a widget of `window` (of any window when
// null) was first painted: start-up work that the first frame does not need waits for it.
void afterFirstFrame(std::function<void()> then, QWidget* window = nullptr);
