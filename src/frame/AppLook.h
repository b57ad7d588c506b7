#pragma once

// The app's look as every screen expects it: the faces of the first screens registered, the
// scroll-bar style and the stylesheet (with its images) applied to the whole application. The
// app applies it at start; width tests apply it too, so that they measure what a learner sees.

class QApplication;

void loadFirstFonts();
// The road-sign faces, not on the first screens.
void loadLaterFonts();
void applyAppStyle(QApplication& app);
