#include "sound/tonestream.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Room left above the largest queue seen, so that the sink taking a little more ahead later
// does not push the beeps back.
constexpr microseconds Headroom = milliseconds(50);
// Reads this far behind the clock mean the device has played everything it had and waited:
// the stream no longer plays at the times the mapping says.
constexpr microseconds Underrun = milliseconds(20);
// Samples mixed at a time, however much the sink asks for.
constexpr qint64 MixBlock = 4096;

} // namespace

ToneStream::ToneStream(int sampleRate, Clock clock, QObject *parent)
    : QIODevice(parent)
    , m_rate(sampleRate)
    , m_clock(std::move(clock))
{
    // Unbuffered: QIODevice's own read-ahead would take 16 KiB at a time and place every tone
    // up to 186 ms late.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ToneStream::Recording ToneStream::sine(int sampleRate, int frequency, milliseconds length,
                                       qint16 amplitude)
{
    const qint64 count = length.count() * sampleRate / 1000;
    const qint64 fade = std::min<qint64>(count / 2, sampleRate / 200); // 5 ms
    auto tone = std::make_shared<std::vector<qint16>>(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        double level = amplitude
                       * std::sin(2 * std::numbers::pi * frequency * double(i) / sampleRate);
        if (i < fade)
            level *= double(i) / double(fade);
        else if (count - 1 - i < fade)
            level *= double(count - 1 - i) / double(fade);
        (*tone)[std::size_t(i)] = qint16(std::lround(level));
    }
    return tone;
}

qint64 ToneStream::samples(microseconds duration) const
{
    return duration.count() * m_rate / 1000000;
}

qint64 ToneStream::positionAt(microseconds time) const
{
    return samples(time - m_anchor);
}

qint64 ToneStream::startFor(microseconds time) const
{
    qint64 start = m_position;
    if (m_anchored)
        start = std::max(start, positionAt(time) + m_lead);
    return start;
}

void ToneStream::toneNow(milliseconds length)
{
    toneAt(m_clock(), length);
}

void ToneStream::toneAt(microseconds time, milliseconds length)
{
    const QMutexLocker lock(&m_mutex);
    // A beep never cuts into the one before: the speaker sounds one at a time.
    const qint64 start = std::max(startFor(time), endOfQueue());
    m_sounds.push_back({start, start + samples(length), nullptr});
}

void ToneStream::toneAfter(milliseconds pause, milliseconds length)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 start = endOfQueue() + samples(pause);
    m_sounds.push_back({start, start + samples(length), nullptr});
}

void ToneStream::recordingIn(milliseconds delay, Recording recording)
{
    recordingAt(m_clock() + delay, std::move(recording));
}

void ToneStream::recordingAt(microseconds time, Recording recording)
{
    if (!recording || recording->empty())
        return;
    const QMutexLocker lock(&m_mutex);
    const qint64 start = startFor(time);
    m_sounds.push_back({start, start + qint64(recording->size()), std::move(recording)});
}

void ToneStream::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_sounds.clear();
}

qint64 ToneStream::position() const
{
    const QMutexLocker lock(&m_mutex);
    return m_position;
}

qint64 ToneStream::queuedEnd() const
{
    const QMutexLocker lock(&m_mutex);
    return endOfQueue();
}

qint64 ToneStream::endOfQueue() const
{
    qint64 end = m_position;
    for (const Sound &sound : m_sounds)
        end = std::max(end, sound.end);
    return end;
}

qint64 ToneStream::bytesAvailable() const
{
    // Silence never runs out.
    return (qint64(1) << 30) + QIODevice::bytesAvailable();
}

void ToneStream::follow(microseconds now, qint64 chunk)
{
    const auto anchorAt = [&] {
        // The chunk just taken plays from now on, after whatever the device still holds.
        m_anchor = now - microseconds((m_position - chunk) * 1000000 / m_rate);
        m_anchored = true;
    };
    if (!m_anchored)
        anchorAt();
    const qint64 queued = m_position - positionAt(now);
    if (queued < -samples(Underrun))
        anchorAt();
    else if (queued > m_lead)
        m_lead = queued + samples(Headroom);
}

void ToneStream::mix(const Sound &sound, qint64 from, std::vector<int> &into) const
{
    const qint64 to = from + qint64(into.size());
    const qint64 begin = std::max(from, sound.start);
    const qint64 end = std::min(to, sound.end);
    if (sound.recording) {
        for (qint64 at = begin; at < end; ++at)
            into[std::size_t(at - from)] += (*sound.recording)[std::size_t(at - sound.start)];
        return;
    }
    const qint64 halfWave = std::max<qint64>(1, m_rate / (2 * Frequency));
    for (qint64 at = begin; at < end; ++at) {
        const qint64 phase = (at - sound.start) / halfWave;
        into[std::size_t(at - from)] += phase % 2 == 0 ? Amplitude : -Amplitude;
    }
}

qint64 ToneStream::readData(char *data, qint64 maxSize)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 count = maxSize / qint64(sizeof(qint16));
    for (qint64 done = 0; done < count;) {
        const qint64 block = std::min(count - done, MixBlock);
        m_mixed.assign(std::size_t(block), 0);
        for (const Sound &sound : m_sounds)
            mix(sound, m_position, m_mixed);
        // Copied sample by sample: the sink's buffer need not be aligned for 16-bit values.
        for (qint64 i = 0; i < block; ++i) {
            const auto value = qint16(std::clamp(m_mixed[std::size_t(i)], -32768, 32767));
            std::memcpy(data + (done + i) * qint64(sizeof(qint16)), &value, sizeof value);
        }
        m_position += block;
        done += block;
        std::erase_if(m_sounds, [this](const Sound &sound) { return sound.end <= m_position; });
    }
    follow(m_clock(), count);
    return count * qint64(sizeof(qint16));
}

qint64 ToneStream::writeData(const char *, qint64)
{
    return -1;
}
