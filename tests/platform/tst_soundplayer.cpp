#include "platform/sound/SoundPlayer.h"

#include <QtTest>

namespace {
// A tenth of a second of silence as 8-bit mono WAV.
QByteArray silentWav() {
    const quint32 samples = 800;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << samples;
    data.append(QByteArray(samples, char(0x80)));
    return data;
}
} // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT
private slots:
    void missingFilePrintsAndGoesOn() {
        SoundPlayer player(QStringLiteral("/nowhere/success.mp3"));
        QTest::ignoreMessage(QtWarningMsg, "Sound file missing: /nowhere/success.mp3");
        QVERIFY(!player.play());
        QVERIFY(!player.isPlaying());
        player.stop();
    }

    void playsAFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("tick.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(silentWav());
        file.close();
        // As a practice page does: the module loads on a thread of its own while the page is
        // made, and the first play finds it loaded or waits for it.
        SoundPlayer::prepare();
        SoundPlayer player(path);
        QVERIFY(player.play());
        player.stop();
        QVERIFY(!player.isPlaying());
    }
};

QTEST_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"
