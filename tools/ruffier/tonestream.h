#pragma once

#include <QIODevice>

#include <chrono>
#include <deque>
#include <functional>

// Square-wave beeps over silence, 16-bit mono, read by an audio sink that pulls it. The stream
// never ends: between tones it gives silence, so the sink keeps one steady position.
//
// A beep asked for "now" is placed at the stream position that plays at a fixed delay after
// this moment, not at whatever position the sink happens to read next: the sink reads in
// chunks of tens of milliseconds, and starting tones on chunk boundaries would make the beats
// uneven by as much. Positions are mapped to time from the reads themselves: the sink reads as
// fast as the device plays, so the stream position advances with the clock, and a read that
// falls far behind (the device ran dry) moves the mapping along.
class ToneStream : public QIODevice
{
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::microseconds()>;

    static constexpr int Frequency = 880;
    static constexpr qint16 Amplitude = 9000;

    ToneStream(int sampleRate, Clock clock, QObject *parent = nullptr);

    int sampleRate() const { return m_rate; }
    // Samples given to the sink so far.
    qint64 position() const { return m_position; }

    // A tone that starts as soon after this moment as the stream allows.
    void toneNow(std::chrono::milliseconds length);
    // A tone after the last queued one, separated from it by a pause.
    void toneAfter(std::chrono::milliseconds pause, std::chrono::milliseconds length);
    // Drops every tone not yet fully given to the sink.
    void clear();
    // The stream position at which the last queued tone has ended (the current position when
    // nothing is queued).
    qint64 queuedEnd() const;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    struct Tone
    {
        qint64 start;
        qint64 end;
    };

    qint64 samples(std::chrono::microseconds duration) const;
    // The stream position that plays at that moment, by the current mapping.
    qint64 positionAt(std::chrono::microseconds time) const;
    void follow(std::chrono::microseconds now);

    int m_rate;
    Clock m_clock;
    qint64 m_position = 0;
    bool m_anchored = false;
    std::chrono::microseconds m_anchor{0}; // the moment position 0 is taken to play
    std::deque<Tone> m_tones;
};
