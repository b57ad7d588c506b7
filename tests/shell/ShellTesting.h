#pragma once

#include "TestEnvironment.h"

#include <QStringList>
#include <memory>

class NavigationController;
class ViewController;

// Collects the console lines written while it lives (the plain text of each message).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    QStringList lines() const;
};

// A first launch with the built resources (texts, images, colours), no animations, and the
// screens of this library in the shared registry.
class ShellEnvironment : public TestEnvironment {
public:
    ShellEnvironment();
};

// A phone-sized window whose navigation starts at `root`.
std::unique_ptr<NavigationController> showInWindow(ViewController* root);
