#pragma once

#include "tools/ruffier/soundoutput.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QAudioSink;
class ToneStream;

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
    void endSignal() override;
    void release() override;

private:
    // False when no audio output exists or it cannot be opened.
    bool openStream();
    void closeStream();
    bool streamOpen() const;
    void systemBeep();

    QPointer<QAudioSink> m_sink;
    QPointer<ToneStream> m_stream;
    QTimer m_closeTimer;  // lets the stream go once a finished run has been heard
    QTimer m_systemBeeps; // the end signal when only the system beep is there
    int m_systemBeepsLeft = 0;
};
