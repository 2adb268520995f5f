#pragma once

#include "sound/audiochannel.h"
#include "sound/soundoutput.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// The "PC speaker": a short square-wave beep per beat, rendered through the default audio
// output, since the system beep is silent on most of today's desktops. Only where there is no
// audio output at all does the system beep stand in for it.
//
// While a run lasts the output keeps one stream open and places each beep on it at the moment
// it is asked for, so the beats are as even as the clock that asks for them. The end signal is
// 20 short beeps with a pause between them, laid out on the stream in advance: nothing waits
// and the event loop goes on.
class SpeakerOutput : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds BeatLength{80};
    static constexpr std::chrono::milliseconds EndBeepLength{50};
    static constexpr std::chrono::milliseconds EndPause{80};
    static constexpr int EndBeeps = 20;

    explicit SpeakerOutput(QObject *parent = nullptr);
    ~SpeakerOutput() override;

    void prepare() override;
    void beat() override;
    void beatDue(Clock::time_point due) override;
    void endSignal() override;
    void cueDue(Cue cue, Clock::time_point due) override;
    void release() override;
    void silence() override;
    SoundProblem problem() const override;

private:
    void systemBeep();

    AudioChannel m_channel;
    QTimer m_systemBeeps; // the end signal when only the system beep is there
    int m_systemBeepsLeft = 0;
};
