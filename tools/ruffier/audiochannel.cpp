#include "tools/ruffier/audiochannel.h"

#include "tools/ruffier/tonestream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <chrono>

namespace {

// After the last queued sound, how long the stream stays open: what the device still holds
// must be heard out.
constexpr std::chrono::milliseconds HearOut{1500};

std::chrono::microseconds steadyNow()
{
    return AudioChannel::streamTime(std::chrono::steady_clock::now());
}

} // namespace

std::chrono::microseconds AudioChannel::streamTime(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch());
}

bool AudioChannel::outputExists()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

AudioChannel::AudioChannel(QObject *parent)
    : QObject(parent)
{
    m_closeTimer.setSingleShot(true);
    connect(&m_closeTimer, &QTimer::timeout, this, &AudioChannel::close);
    // The stream goes while the event loop still runs: the sound system's client library has
    // been seen to abort when a stream is still open as the program tears down.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AudioChannel::close);
}

AudioChannel::~AudioChannel()
{
    close();
}

ToneStream *AudioChannel::stream() const
{
    return m_sink && m_stream ? m_stream.get() : nullptr;
}

ToneStream *AudioChannel::open()
{
    m_closeTimer.stop();
    if (ToneStream *open = stream())
        return open;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return nullptr;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return nullptr;

    m_sink = new QAudioSink(device, format, this);
    m_stream = new ToneStream(SampleRate, steadyNow, this);
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // The device went away during a run: the next sound finds no stream and its owner
        // falls back on what it has without one.
        if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
            QTimer::singleShot(0, this, &AudioChannel::close);
    });
    m_sink->start(m_stream);
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        close();
        return nullptr;
    }
    return m_stream;
}

void AudioChannel::close()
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

void AudioChannel::closeWhenHeard()
{
    const ToneStream *open = stream();
    if (!open)
        return;
    const qint64 queued = open->queuedEnd() - open->position();
    const auto queuedTime = std::chrono::milliseconds(queued * 1000 / open->sampleRate());
    m_closeTimer.start(queuedTime + HearOut);
}
