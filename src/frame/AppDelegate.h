#pragma once

#include <QObject>
#include <QString>

// What a connecting scene is built from.
struct SceneConfiguration {
    QString name;
    QString role;
};

// The application's delegate: the launch set-up and the scene sessions. It builds no window and
// touches neither the databases nor the settings; the start screen does the routing.
class AppDelegate final : public QObject {
    Q_OBJECT
public:
    // Turns the keyboard manager on, creates and drops an analytics facade, listens for the app
    // becoming active and starts the connectivity monitor once the first frame is painted.
    bool didFinishLaunching();
    SceneConfiguration configurationForConnectingSceneSession(const QString& role) const;
    // Stops the connectivity monitor for the rest of the process.
    void didDiscardSceneSessions();
    // Runs every time the app becomes active; there is nothing to do then.
    void sendLaunch() {}
};
