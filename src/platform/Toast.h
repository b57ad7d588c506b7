#pragma once

#include <QString>

class QWidget;

// A short note over the bottom of a window ("Copied") that goes away by itself after a moment
// and lets every touch through.
class Toast {
public:
    static constexpr int shownMs = 1500;
    static void show(QWidget* window, const QString& text);
};
