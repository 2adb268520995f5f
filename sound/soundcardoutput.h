#pragma once

#include "sound/audiochannel.h"
#include "sound/soundoutput.h"
#include "sound/tonestream.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QSoundEffect;

// The sound card: "Ding.wav" for a beat and "bell.wav" for the end signal, found in the
// program's folder whatever the case of their names. A file that is missing, is not a plain
// file (a folder, a pipe, a device) or is not a 16-bit PCM wave file, or a machine without
// sound, gives silence and nothing else.
//
// While a run lasts the sounds go into one stream held open on the default output, each on
// the sample that plays at the moment it is asked for, as the speaker's beeps do: a player
// opened per sound starts whenever its own stream gets going, tens of milliseconds either way.
// Only where no stream can be opened is each sound played by a QSoundEffect of its own.
class SoundCardOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    static constexpr const char *BeatFile = "Ding.wav";
    static constexpr const char *EndFile = "bell.wav";
    // The bell comes after the beat sound, as it did when playing a sound waited for its end.
    static constexpr std::chrono::milliseconds BellAfterBeat{300};
    // The guided test's tones: a plain sine, below the beat's pitch and apart from the bell's.
    static constexpr int CueFrequency = 990;
    static constexpr qint16 CueAmplitude = 9000;

    // The sounds are looked for in the given folder, the program's own by default.
    explicit SoundCardOutput(QString directory = {}, QObject *parent = nullptr);
    ~SoundCardOutput() override;

    void prepare() override;
    void beat() override;
    void beatDue(Clock::time_point due) override;
    void endSignal() override;
    void cueDue(Cue cue, Clock::time_point due) override;
    void release() override;
    void silence() override;
    SoundProblem problem() const override;

private:
    // Without a stream: one effect played again while its last sound is still fading out (it
    // reports itself playing for some 1.7 s) drops the new sound or replays stale data, so
    // every sound gets an effect of its own; one long-lived effect per file keeps the decoded
    // sound ready, so a new effect starts at once.
    QSoundEffect *play(const QUrl &source);
    // Stops and drops every effect, the ones kept ready included.
    void dropEffects();
    void stopBells();

    QString m_directory;
    AudioChannel m_channel;
    ToneStream::Recording m_beatSound;
    ToneStream::Recording m_endSound;
    // The guided test's tones, made here: no file of the program is needed for them.
    ToneStream::Recording m_countStart;
    ToneStream::Recording m_countEndPip;
    QUrl m_beat;
    QUrl m_end;
    QPointer<QSoundEffect> m_beatReady;
    QPointer<QSoundEffect> m_endReady;
    QTimer m_bellTimer;
    QList<QPointer<QSoundEffect>> m_bells;
};
