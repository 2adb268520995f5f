#include "sound/speakeroutput.h"

#include "sound/tonestream.h"

#include <QApplication>
#include <QCoreApplication>

SpeakerOutput::SpeakerOutput(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_systemBeeps.stop(); });
    m_systemBeeps.setInterval(EndBeepLength + EndPause);
    connect(&m_systemBeeps, &QTimer::timeout, this, [this] {
        systemBeep();
        if (--m_systemBeepsLeft <= 0)
            m_systemBeeps.stop();
    });
}

SpeakerOutput::~SpeakerOutput() = default;

void SpeakerOutput::systemBeep()
{
    QApplication::beep();
}

void SpeakerOutput::prepare()
{
    m_systemBeeps.stop();
    m_systemBeepsLeft = 0;
    if (ToneStream *stream = m_channel.open())
        stream->clear();
}

void SpeakerOutput::beat()
{
    beatDue(Clock::now());
}

void SpeakerOutput::beatDue(Clock::time_point due)
{
    // The device may have gone during the run: the beats go on through the system beep.
    if (ToneStream *stream = m_channel.open())
        stream->toneAt(AudioChannel::streamTime(due), BeatLength);
    else
        systemBeep();
}

void SpeakerOutput::endSignal()
{
    if (ToneStream *stream = m_channel.stream()) {
        for (int i = 0; i < EndBeeps; ++i)
            stream->toneAfter(EndPause, EndBeepLength);
        return;
    }
    m_systemBeepsLeft = EndBeeps;
    m_systemBeeps.start();
}

void SpeakerOutput::cueDue(Cue cue, Clock::time_point due)
{
    ToneStream *stream = m_channel.open();
    if (!stream) {
        systemBeep();
        return;
    }
    const std::chrono::microseconds at = AudioChannel::streamTime(due);
    if (cue == Cue::CountStart) {
        stream->toneAt(at, CountStartLength);
        return;
    }
    stream->toneAt(at, CountEndPip);
    stream->toneAt(at + CountEndSecondPip, CountEndPip);
}

void SpeakerOutput::release()
{
    m_channel.closeWhenHeard();
}

void SpeakerOutput::silence()
{
    m_systemBeeps.stop();
    m_systemBeepsLeft = 0;
    m_channel.close();
}

// Without a stream the system beep stands in, heard or not depending on the desktop: only a
// computer without any audio output is known to be silent.
SoundProblem SpeakerOutput::problem() const
{
    return m_channel.stream() || AudioChannel::outputExists() ? SoundProblem::None
                                                              : SoundProblem::NoAudioOutput;
}
