#pragma once

#include <QObject>
#include <QPointer>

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

    // Builds and shows the window; its title is the application's name.
    void willConnect(ScreenRegistry& registry);

    QWidget* window() const { return sceneWindow; }
    NavigationController* navigationController() const;

private:
    QPointer<QWidget> sceneWindow;
};
