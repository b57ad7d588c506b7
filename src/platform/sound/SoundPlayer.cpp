#include "platform/sound/SoundPlayer.h"

#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

namespace {

const char* const moduleName = "permit-sound";

using Create = QObject* (*)(const QString&, QObject*);
using Act = void (*)(QObject*);
using Ask = bool (*)(const QObject*);

// The module's entry points, loaded once; null after one message naming what is missing when the
// module cannot be loaded.
struct Engine {
    Create create = nullptr;
    Act play = nullptr;
    Act stop = nullptr;
    Ask isPlaying = nullptr;
};

const Engine& engine() {
    static const Engine loaded = [] {
        // The other backend of this Qt crashes on machines without an audio device; read when the
        // module makes its first player.
        if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        const auto entries = Modules::load(QStringLiteral("sound"), "permit-sound",
                                           {"permitCreateSoundOutput", "permitPlaySound",
                                            "permitStopSound", "permitSoundIsPlaying"});
        if (entries.empty())
            return Engine{};
        return Engine{reinterpret_cast<Create>(entries[0]), reinterpret_cast<Act>(entries[1]),
                      reinterpret_cast<Act>(entries[2]), reinterpret_cast<Ask>(entries[3])};
    }();
    return loaded;
}

} // namespace

SoundPlayer::SoundPlayer(const QString& path, QObject* parent) : QObject(parent), file(path) {}

SoundPlayer* SoundPlayer::shared(const QString& path) {
    const auto players = qApp->findChildren<SoundPlayer*>(QString(), Qt::FindDirectChildrenOnly);
    for (SoundPlayer* player : players)
        if (player->path() == path)
            return player;
    return new SoundPlayer(path, qApp);
}

void SoundPlayer::prepare() {
    Modules::loadAhead(moduleName);
}

bool SoundPlayer::ensurePlayer() {
    if (!output && engine().create)
        output = engine().create(file, this);
    return !output.isNull();
}

bool SoundPlayer::play() {
    if (!QFileInfo(file).isFile()) {
        qWarning().noquote() << "Sound file missing:" << file;
        return false;
    }
    if (!ensurePlayer())
        return false;
    engine().play(output);
    return true;
}

void SoundPlayer::stop() {
    if (output)
        engine().stop(output);
}

bool SoundPlayer::isPlaying() const {
    return output && engine().isPlaying(output);
}
