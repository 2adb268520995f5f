#include "tools/ruffier/tonestream.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// Room left above the largest queue seen, so that the sink taking a little more ahead later
// does not push the beeps back.
constexpr microseconds Headroom = milliseconds(50);
// Reads this far behind the clock mean the device has played everything it had and waited:
// the stream no longer plays at the times the mapping says.
constexpr microseconds Underrun = milliseconds(20);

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

qint64 ToneStream::samples(microseconds duration) const
{
    return duration.count() * m_rate / 1000000;
}

qint64 ToneStream::positionAt(microseconds time) const
{
    return samples(time - m_anchor);
}

void ToneStream::toneNow(milliseconds length)
{
    const QMutexLocker lock(&m_mutex);
    qint64 start = m_position;
    if (m_anchored)
        start = std::max(start, positionAt(m_clock()) + m_lead);
    if (!m_tones.empty())
        start = std::max(start, m_tones.back().end);
    m_tones.push_back({start, start + samples(length)});
}

void ToneStream::toneAfter(milliseconds pause, milliseconds length)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 start = endOfQueue() + samples(pause);
    m_tones.push_back({start, start + samples(length)});
}

void ToneStream::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_tones.clear();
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
    return m_tones.empty() ? m_position : std::max(m_position, m_tones.back().end);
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

qint64 ToneStream::readData(char *data, qint64 maxSize)
{
    const QMutexLocker lock(&m_mutex);
    const qint64 count = maxSize / qint64(sizeof(qint16));
    auto *out = reinterpret_cast<qint16 *>(data);
    const qint64 halfWave = std::max<qint64>(1, m_rate / (2 * Frequency));
    for (qint64 i = 0; i < count; ++i) {
        const qint64 at = m_position + i;
        while (!m_tones.empty() && m_tones.front().end <= at)
            m_tones.pop_front();
        qint16 value = 0;
        if (!m_tones.empty() && m_tones.front().start <= at) {
            const qint64 phase = (at - m_tones.front().start) / halfWave;
            value = phase % 2 == 0 ? Amplitude : qint16(-Amplitude);
        }
        out[i] = value;
    }
    m_position += count;
    follow(m_clock(), count);
    return count * qint64(sizeof(qint16));
}

qint64 ToneStream::writeData(const char *, qint64)
{
    return -1;
}
