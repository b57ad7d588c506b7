#pragma once

// How a screen leads back: its back control, and for the screens that take it over, the
// navigation's edge swipe. The back control is an image with a tap recogniser that navigates only
// when the tapped view is an image. A screen that returns to a fixed screen takes over the edge
// swipe as well: while it is the last screen that took it over, the swipe returns to the same
// screen and never runs the platform's one-level pop.

#include "frame/ScreenKeys.h"
#include "platform/GestureRecognizer.h"

#include <QObject>

class ImageView;
class ViewController;

class BackRoute final : public QObject, public GestureRecognizerDelegate {
    Q_OBJECT
public:
    // The back tap (and the edge swipe, once taken over) pops to the nearest screen standing for
    // `target`, animated; with no target it pops one level.
    BackRoute(ViewController* screen, std::optional<ScreenKey> target);

    void backTappedWithGesture(GestureRecognizer* recognizer);
    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;

    // Makes this route answer the edge swipe of the screen's navigation, and enables the swipe.
    void takeOverEdgeSwipe();

private:
    void goBack();

    ViewController* screen;
    std::optional<ScreenKey> target;
};

// The back control of `screen` and the navigation's edge swipe both return to the nearest screen
// standing for `target`. Call it once the screen is on its navigation stack (viewDidLoad).
BackRoute* routeBack(ViewController* screen, ImageView* back, const ScreenKey& target);
// The back control of `screen` pops one level; the edge swipe is left to whoever has it.
BackRoute* routeBackOneLevel(ViewController* screen, ImageView* back);

// Whether the recogniser's view is an image view: back controls navigate only then.
bool tappedOnImage(const GestureRecognizer* recognizer);
// Whether `recognizer` is the edge swipe of the screen's navigation controller.
bool isEdgeSwipe(const ViewController* screen, const GestureRecognizer* recognizer);

// Makes `screen` the bottom of the learner's way back (the main menu, the first onboarding page):
// while it is on top the edge swipe does nothing, so no gesture leads to the start screen below
// it. Call it each time the screen appears: the screens above take the swipe over while on top.
void holdEdgeSwipe(ViewController* screen);
