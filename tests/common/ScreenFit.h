#pragma once

#include <QStringList>

class QWidget;

// The texts of the visible buttons and labels inside `root` that are cut off: narrower than their
// text needs (one that wraps its text may be narrower), or reaching past the left or right edge of
// `root`. Each entry names the widget, its text and the widths; none when everything fits.
QStringList clippedTexts(const QWidget* root);
