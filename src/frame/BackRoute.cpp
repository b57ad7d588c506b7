#include "frame/BackRoute.h"

#include "frame/PopToClass.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/PanGestureRecognizer.h"
#include "platform/TapGestureRecognizer.h"

BackRoute::BackRoute(ViewController* screen, std::optional<ScreenKey> target)
    : QObject(screen), screen(screen), target(target) {}

void BackRoute::goBack() {
    NavigationController* navigation = screen->navigationController();
    if (!navigation)
        return;
    if (target)
        popToViewController(navigation, *target, true);
    else
        navigation->pop(true);
}

void BackRoute::backTappedWithGesture(GestureRecognizer* recognizer) {
    if (tappedOnImage(recognizer))
        goBack();
}

bool BackRoute::gestureRecognizerShouldBegin(GestureRecognizer* recognizer) {
    if (isEdgeSwipe(screen, recognizer))
        goBack();
    return false; // the pop above replaces the platform's one-level pop
}

void BackRoute::takeOverEdgeSwipe() {
    if (NavigationController* navigation = screen->navigationController()) {
        navigation->interactivePopGestureRecognizer()->setDelegate(this);
        navigation->interactivePopGestureRecognizer()->setEnabled(true);
    }
}

namespace {
// Refuses the edge swipe while its screen is on top; above it the swipe pops one level.
class EdgeSwipeHold final : public QObject, public GestureRecognizerDelegate {
public:
    explicit EdgeSwipeHold(ViewController* screen) : QObject(screen), screen(screen) {
        setObjectName(QStringLiteral("edgeSwipeHold"));
    }
    bool gestureRecognizerShouldBegin(GestureRecognizer*) override {
        const NavigationController* navigation = screen->navigationController();
        return navigation && navigation->topViewController() != screen;
    }

private:
    ViewController* screen;
};

BackRoute* installRoute(ViewController* screen, ImageView* back, std::optional<ScreenKey> target) {
    auto* route = new BackRoute(screen, target);
    auto* tap = new TapGestureRecognizer(back);
    back->setUserInteractionEnabled(true);
    tap->addTarget(route, [route](GestureRecognizer* g) { route->backTappedWithGesture(g); });
    return route;
}
} // namespace

BackRoute* routeBack(ViewController* screen, ImageView* back, const ScreenKey& target) {
    BackRoute* route = installRoute(screen, back, target);
    route->takeOverEdgeSwipe();
    return route;
}

BackRoute* routeBackOneLevel(ViewController* screen, ImageView* back) {
    return installRoute(screen, back, std::nullopt);
}

bool tappedOnImage(const GestureRecognizer* recognizer) {
    return recognizer && qobject_cast<ImageView*>(recognizer->view()) != nullptr;
}

bool isEdgeSwipe(const ViewController* screen, const GestureRecognizer* recognizer) {
    const NavigationController* navigation = screen->navigationController();
    return navigation && recognizer == navigation->interactivePopGestureRecognizer();
}

void holdEdgeSwipe(ViewController* screen) {
    NavigationController* navigation = screen->navigationController();
    if (!navigation)
        return;
    // Found by name: the class has no meta-object of its own for findChild to tell it by.
    auto* hold = dynamic_cast<EdgeSwipeHold*>(
        screen->findChild<QObject*>(QStringLiteral("edgeSwipeHold"), Qt::FindDirectChildrenOnly));
    if (!hold)
        hold = new EdgeSwipeHold(screen);
    navigation->interactivePopGestureRecognizer()->setDelegate(hold);
    navigation->interactivePopGestureRecognizer()->setEnabled(true);
}
