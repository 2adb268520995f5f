#pragma once

#include "tools/ruffier/soundoutput.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QSoundEffect;

// The sound card: "Ding.wav" for a beat and "bell.wav" for the end signal, found in the
// program's folder whatever the case of their names. A file that is missing or is not a plain
// file (a folder, a pipe, a device), or a machine without sound, gives silence and nothing
// else.
//
// Every sound is played by a QSoundEffect of its own: one effect played again while its last
// sound is still fading out (it reports itself playing for some 1.7 s) drops the new sound or
// replays stale data. One long-lived effect per file keeps the decoded sound ready, so a new
// effect starts at once.
class SoundCardOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    static constexpr const char *BeatFile = "Ding.wav";
    static constexpr const char *EndFile = "bell.wav";
    // The bell comes after the beat sound, as it did when playing a sound waited for its end.
    static constexpr std::chrono::milliseconds BellAfterBeat{300};

    // The sounds are looked for in the given folder, the program's own by default.
    explicit SoundCardOutput(QString directory = {}, QObject *parent = nullptr);
    ~SoundCardOutput() override;

    void prepare() override;
    void beat() override;
    void endSignal() override;
    void release() override;

private:
    QSoundEffect *play(const QUrl &source);
    // Stops and drops every sound, the ones kept ready included.
    void silence();
    void stopBells();

    QString m_directory;
    QUrl m_beat;
    QUrl m_end;
    QPointer<QSoundEffect> m_beatReady;
    QPointer<QSoundEffect> m_endReady;
    QTimer m_bellTimer;
    QList<QPointer<QSoundEffect>> m_bells;
};
