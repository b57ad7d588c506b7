#include "platform/sound/SoundPlayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

SoundPlayer::SoundPlayer(const QString& path, QObject* parent) : QObject(parent), file(path) {}

SoundPlayer* SoundPlayer::shared(const QString& path) {
    const auto players = qApp->findChildren<SoundPlayer*>(QString(), Qt::FindDirectChildrenOnly);
    for (SoundPlayer* player : players)
        if (player->path() == path)
            return player;
    return new SoundPlayer(path, qApp);
}

void SoundPlayer::ensurePlayer() {
    if (player)
        return;
    // The other backend of this Qt crashes on machines without an audio device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    player = new QMediaPlayer(this);
    output = new QAudioOutput(this);
    player->setAudioOutput(output);
    connect(player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) {
                qWarning().noquote() << "Sound" << file << "failed:" << message;
            });
    player->setSource(QUrl::fromLocalFile(file));
}

bool SoundPlayer::play() {
    if (!QFileInfo(file).isFile()) {
        qWarning().noquote() << "Sound file missing:" << file;
        return false;
    }
    ensurePlayer();
    player->setPosition(0);
    player->play();
    return true;
}

void SoundPlayer::stop() {
    if (player)
        player->stop();
}

bool SoundPlayer::isPlaying() const {
    return player && player->playbackState() == QMediaPlayer::PlayingState;
}
