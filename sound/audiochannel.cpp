#include "sound/audiochannel.h"

#include "sound/tonestream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// After the last queued sound, how long the stream stays open: what the device still holds
// must be heard out.
constexpr std::chrono::milliseconds HearOut{1500};

std::chrono::microseconds steadyNow()
{
    return AudioChannel::streamTime(std::chrono::steady_clock::now());
}

// Every channel of the process, for the end of the process; never destroyed, since it is read
// while the process's static objects go.
std::vector<AudioChannel *> &channels()
{
    static auto *all = new std::vector<AudioChannel *>;
    return *all;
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
    channels().push_back(this);
}

AudioChannel::~AudioChannel()
{
    std::erase(channels(), this);
    close();
}

// When the display goes (the X server killed, the desktop session ended), Qt ends the process
// at once from inside the event loop with exit(1): the windows and their streams are still
// there, and the static objects of the libraries then go while the sound library's threads
// still serve those streams. Its client library then aborts now and then, one of its threads
// reading a connection that another has just freed. So, at that end, the streams stop, and
// the process ends with the status asked for, without that teardown: the system takes back
// the rest. An ordinary end comes after main() has returned and its application gone, and
// goes on as usual.
void AudioChannel::endWithoutTeardown(int status, void *)
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    for (AudioChannel *channel : channels())
        channel->stopNow();
    std::fflush(nullptr);
    std::_Exit(status);
}

void AudioChannel::stopNow()
{
    m_closeTimer.stop();
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
    }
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
#ifdef __GLIBC__
    // Registered once the first stream has made the sound library's connection, so that it runs
    // before that connection's static owner goes.
    static const bool endHeeded = on_exit(&AudioChannel::endWithoutTeardown, nullptr) == 0;
    Q_UNUSED(endHeeded);
#endif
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
