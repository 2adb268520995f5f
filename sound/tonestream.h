#pragma once

#include <QIODevice>
#include <QMutex>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Square-wave beeps and recorded sounds over silence, 16-bit mono, read by an audio sink that
// pulls it. The stream never ends: between sounds it gives silence, so the sink keeps one
// steady position. Sounds that overlap are mixed.
//
// A beep asked for "now" is placed at the stream position that plays a fixed delay after this
// moment, not at whatever position the sink happens to read next: the sink reads in chunks of
// tens of milliseconds, and starting sounds on chunk boundaries would make the beats uneven by
// as much. The device plays the stream at its own steady rate, so position p plays at
// anchor + p / rate; the anchor is the moment of the first read, and moves only when the reads
// fall so far behind that the device must have run dry and waited. The fixed delay (the lead)
// is the most the sink has been seen to take ahead of the device, plus some room.
class ToneStream : public QIODevice
{
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::microseconds()>;
    // Mono samples at the stream's rate.
    using Recording = std::shared_ptr<const std::vector<qint16>>;

    static constexpr int Frequency = 880;
    static constexpr qint16 Amplitude = 9000;

    ToneStream(int sampleRate, Clock clock, QObject *parent = nullptr);

    // A sine tone as a recording, faded in and out over a few milliseconds so that it starts
    // and stops without a click.
    static Recording sine(int sampleRate, int frequency, std::chrono::milliseconds length,
                          qint16 amplitude);

    int sampleRate() const { return m_rate; }
    // Samples given to the sink so far.
    qint64 position() const;

    // A tone that starts as soon after this moment as the stream allows.
    void toneNow(std::chrono::milliseconds length);
    // The same for a tone due at a moment of the clock, a little in the past when a timer was
    // woken late: it keeps the same delay after that moment as every sound, so the lateness
    // is not heard (as long as the stream has not given out that sample yet).
    void toneAt(std::chrono::microseconds time, std::chrono::milliseconds length);
    // A tone after the last queued one, separated from it by a pause.
    void toneAfter(std::chrono::milliseconds pause, std::chrono::milliseconds length);
    // A recorded sound that starts the given time after this moment (and the fixed delay),
    // whatever else is still sounding: a beat's sound may outlast a short period.
    void recordingIn(std::chrono::milliseconds delay, Recording recording);
    // The same at a moment of the clock.
    void recordingAt(std::chrono::microseconds time, Recording recording);
    // Drops every sound not yet fully given to the sink.
    void clear();
    // The stream position at which the last queued sound has ended (the current position when
    // nothing is queued).
    qint64 queuedEnd() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct Sound
    {
        qint64 start;
        qint64 end;
        Recording recording; // none for a square-wave tone
    };

    qint64 samples(std::chrono::microseconds duration) const;
    qint64 endOfQueue() const;
    // The stream position that plays at that moment.
    qint64 positionAt(std::chrono::microseconds time) const;
    // The earliest position at which a sound asked for at that moment can still be heard then.
    qint64 startFor(std::chrono::microseconds time) const;
    void mix(const Sound &sound, qint64 from, std::vector<int> &into) const;
    void follow(std::chrono::microseconds now, qint64 chunk);

    int m_rate;
    Clock m_clock;
    // The sink may read from its own thread; the sounds are asked for from the window's.
    mutable QMutex m_mutex;
    qint64 m_position = 0;
    bool m_anchored = false;
    std::chrono::microseconds m_anchor{0}; // the moment position 0 is taken to play
    qint64 m_lead = 0;                     // samples between "now" and where a sound goes
    std::vector<Sound> m_sounds;
    std::vector<int> m_mixed; // a chunk's sum before it is clipped to 16 bits
};
