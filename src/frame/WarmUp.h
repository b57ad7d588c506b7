#pragma once

// What the first opening of a screen would otherwise do while the learner waits for it, done once
// after the start-up's first frame, a little in each turn of the event loop so that no frame and
// no tap waits for it: every look of the stylesheet is given to a label, a button, a field and a
// switch, and each font they come out with is loaded (its face at that size and weight) and its
// letters are drawn once, which fills the caches that every later text in that font draws from.
void warmUpLooks();
