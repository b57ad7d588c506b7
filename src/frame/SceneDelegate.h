#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class NavigationController;
class ScreenRegistry;
class QWidget;

// The one scene: a phone-sized window whose root is a navigation controller holding the start
// screen from the registry (ScreenKeys::splash), or a calm waiting screen while the start screen
// is missing.
class SceneDelegate final : public QObject {
    Q_OBJECT
public:
    static constexpr int width = 390;
    static constexpr int height = 844;
    // The narrowest phone: a window on a short screen is not made narrower than this.
    static constexpr int narrowestWidth = 320;

    // The window's size on a screen whose free area is `available`, the window's frame taking
    // `frame` around it: the phone's size where it fits, else scaled down to the free height,
    // keeping the phone's proportions down to the narrowest phone's width; never larger than
    // the free area.
    static QSize fittedSize(const QRect& available, const QMargins& frame = {});

    // Builds and shows the window, no taller than its screen's free area; its title is the
    // application's name.
    void willConnect(ScreenRegistry& registry);

    QWidget* window() const { return sceneWindow; }
    NavigationController* navigationController() const;

private:
    // Once the window's frame is known (after it is first shown), shrinks it where its frame
    // would reach past the screen's free area and brings its top into that area.
    static void fitFrameToScreen(QWidget* window);

    QPointer<QWidget> sceneWindow;
};
