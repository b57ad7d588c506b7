#pragma once

// The app's look as every screen expects it: the faces of the first screens registered, the
// scroll-bar style and the stylesheet (with its images) applied to the whole application. The
// app applies it at start; width tests apply it too, so that they measure what a learner sees.

class FontWarmUp;
class QApplication;

void loadFirstFonts();
// Loads the faces of the first screens as loadFirstFonts() does, with its long part (filling Qt's
// font database) on the thread of `fonts`, beside the making of the first screen: the first widget
// to be styled waits for it. Call once the application object exists; `fonts` must live as long
// as the application object, and be waited for before it ends.
void loadFirstFontsBeside(FontWarmUp& fonts);
// The road-sign faces, not on the first screens.
void loadLaterFonts();
void applyAppStyle(QApplication& app);
