#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// Plays one sound file. A missing file, a failing audio device or a missing multimedia module
// prints the error and the app goes on without sound.
//
// The multimedia module is a module of its own (like the web engine), loaded with the first sound
// played: the app starts without Qt Multimedia and its audio libraries.
class SoundPlayer final : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(const QString& path, QObject* parent = nullptr);
    // The one player of this file for the whole process: a sound played again and again (the
    // chime of every right answer) costs one media player, not one per play.
    static SoundPlayer* shared(const QString& path);
    // Loads the multimedia module on a thread of its own, for a sound soon to be played: the first
    // play, on the tap that asks for it, then only makes its player.
    static void prepare();

    // Starts the sound from its beginning; false when the file or the multimedia module is
    // missing.
    bool play();
    void stop();
    bool isPlaying() const;
    QString path() const { return file; }

private:
    // Makes the module's player of the file at the first play; false without the module.
    bool ensurePlayer();

    QString file;
    // The module's player, a child of this one.
    QPointer<QObject> output;
};
