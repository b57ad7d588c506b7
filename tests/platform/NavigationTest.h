#pragma once

// The base of the platform's screen tests. Per test: animations off, and a phone-sized navigation
// (390 × 844) shown with a Recorder named "root" as its first screen, writing into `log`; at the
// end the navigation is deleted and animations are on again.
//
// A test class derives from NavigationTest and inherits its init and cleanup; one that needs more
// declares its own slot and calls the base first (NavigationTest::init()).

#include "Recorder.h"
#include "platform/NavigationController.h"

#include <QObject>
#include <QStringList>

class NavigationTest : public QObject {
    Q_OBJECT
protected slots:
    void init();
    void cleanup();

protected:
    QStringList log;
    NavigationController* nav = nullptr;
    Recorder* root = nullptr;
};
