// The multimedia module, loaded by SoundPlayer only when a sound is first played, so that starting
// the app neither links nor loads Qt Multimedia, its audio backend and its codecs.

#include <QAudioOutput>
#include <QDebug>
#include <QMediaPlayer>
#include <QUrl>

namespace {
// One file's player and the output it plays to.
class SoundOutput final : public QObject {
public:
    SoundOutput(const QString& file, QObject* parent)
        : QObject(parent), player(new QMediaPlayer(this)), output(new QAudioOutput(this)) {
        player->setAudioOutput(output);
        connect(player, &QMediaPlayer::errorOccurred, this,
                [file](QMediaPlayer::Error, const QString& message) {
                    qWarning().noquote() << "Sound" << file << "failed:" << message;
                });
        player->setSource(QUrl::fromLocalFile(file));
    }

    QMediaPlayer* const player;
    QAudioOutput* const output;
};
} // namespace

extern "C" Q_DECL_EXPORT QObject* permitCreateSoundOutput(const QString& file, QObject* parent) {
    return new SoundOutput(file, parent);
}

extern "C" Q_DECL_EXPORT void permitPlaySound(QObject* sound) {
    QMediaPlayer* player = static_cast<SoundOutput*>(sound)->player;
    player->setPosition(0);
    player->play();
}

extern "C" Q_DECL_EXPORT void permitStopSound(QObject* sound) {
    static_cast<SoundOutput*>(sound)->player->stop();
}

extern "C" Q_DECL_EXPORT bool permitSoundIsPlaying(const QObject* sound) {
    return static_cast<const SoundOutput*>(sound)->player->playbackState() ==
           QMediaPlayer::PlayingState;
}
