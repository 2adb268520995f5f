#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QAudioSink;
class ToneStream;

// The default audio output, held open as one stream for the length of a run so that every
// sound of the run is placed on the same sample clock. Opened on demand, let go once what is
// queued has been heard out, and closed while the event loop still runs.
class AudioChannel : public QObject
{
    Q_OBJECT
public:
    static constexpr int SampleRate = 44100;

    // A moment of the steady clock as the stream's clock counts it.
    static std::chrono::microseconds streamTime(std::chrono::steady_clock::time_point time);
    // Whether the computer lists any audio output at all.
    static bool outputExists();

    explicit AudioChannel(QObject *parent = nullptr);
    ~AudioChannel() override;

    // The open stream, opened now if need be; nullptr where there is no audio output or it
    // cannot be opened. A pending close is called off.
    ToneStream *open();
    // The stream if it is open, without trying to open it.
    ToneStream *stream() const;
    // Keeps the stream until what is queued on it has been heard, then closes it.
    void closeWhenHeard();
    void close();

private:
    // Stops the stream at once, without the event loop.
    void stopNow();
    static void endWithoutTeardown(int status, void *);

    QPointer<QAudioSink> m_sink;
    QPointer<ToneStream> m_stream;
    QTimer m_closeTimer;
};
