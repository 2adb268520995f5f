#include "tools/ruffier/speakeroutput.h"

#include "tools/ruffier/tonestream.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

namespace {

constexpr int SampleRate = 44100;
// After the last queued sound, how long the stream stays open: what the device still holds
// must be heard out.
constexpr std::chrono::milliseconds HearOut{1500};

std::chrono::microseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

SpeakerOutput::SpeakerOutput(QObject *parent)
    : QObject(parent)
{
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &SpeakerOutput::closeStream);
    // The stream goes while the event loop still runs: the sound system's client library has
    // been seen to abort when a stream is still open as the program tears down.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        m_systemBeeps.stop();
        closeStream();
    });
    m_systemBeeps.setInterval(EndBeepLength + EndPause);
    connect(&m_systemBeeps, &QTimer::timeout, this, [this] {
        systemBeep();
        if (--m_systemBeepsLeft <= 0)
            m_systemBeeps.stop();
    });
}

SpeakerOutput::~SpeakerOutput()
{
    closeStream();
}

bool SpeakerOutput::streamOpen() const
{
    return m_sink && m_stream;
}

bool SpeakerOutput::openStream()
{
    if (streamOpen())
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;

    m_sink = new QAudioSink(device, format, this);
    m_stream = new ToneStream(SampleRate, steadyNow, this);
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // The device went away during a run: the beats go on through the system beep.
        if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
            QTimer::singleShot(0, this, &SpeakerOutput::closeStream);
    });
    m_sink->start(m_stream);
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        closeStream();
        return false;
    }
    return true;
}

void SpeakerOutput::closeStream()
{
    m_closeTimer.stop();
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        m_sink->deleteLater();
    }
    if (m_stream)
        m_stream->deleteLater();
    m_sink = nullptr;
    m_stream = nullptr;
}

void SpeakerOutput::systemBeep()
{
    QApplication::beep();
}

void SpeakerOutput::prepare()
{
    m_closeTimer.stop();
    m_systemBeeps.stop();
    m_systemBeepsLeft = 0;
    if (streamOpen())
        m_stream->clear();
    else
        openStream();
}

void SpeakerOutput::beat()
{
    if (streamOpen() || openStream())
        m_stream->toneNow(BeatLength);
    else
        systemBeep();
}

void SpeakerOutput::endSignal()
{
    if (streamOpen()) {
        for (int i = 0; i < EndBeeps; ++i)
            m_stream->toneAfter(EndPause, EndBeepLength);
        return;
    }
    m_systemBeepsLeft = EndBeeps;
    m_systemBeeps.start();
}

void SpeakerOutput::release()
{
    if (!streamOpen())
        return;
    const qint64 queued = m_stream->queuedEnd() - m_stream->position();
    const auto queuedTime = std::chrono::milliseconds(queued * 1000 / m_stream->sampleRate());
    m_closeTimer.start(queuedTime + HearOut);
}
