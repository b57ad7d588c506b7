#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// Plays one sound file. A missing file or a failing audio device prints the error and the app
// goes on without sound.
class SoundPlayer final : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(const QString& path, QObject* parent = nullptr);
    // The one player of this file for the whole process: a sound played again and again (the
    // chime of every right answer) costs one media player, not one per play.
    static SoundPlayer* shared(const QString& path);

    // Starts the sound from its beginning; false when the file is missing.
    bool play();
    void stop();
    bool isPlaying() const;
    QString path() const { return file; }

private:
    void ensurePlayer();

    QString file;
    QMediaPlayer* player = nullptr;
    QAudioOutput* output = nullptr;
};
