#include "tools/ruffier/tonestream.h"

#include <algorithm>
#include <cstring>

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// How far ahead of the sink a tone asked for "now" is placed: enough to cover the unevenness of
// the reads, small enough not to be heard as a delay.
constexpr microseconds Lead = milliseconds(5);
// A read this late means the device has played everything it had and waited: the stream
// position no longer plays at the time the mapping says.
constexpr microseconds FarBehind = milliseconds(100);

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
    qint64 start = m_position;
    if (m_anchored)
        start = std::max(start, positionAt(m_clock() + Lead));
    if (!m_tones.empty())
        start = std::max(start, m_tones.back().end);
    m_tones.push_back({start, start + samples(length)});
}

void ToneStream::toneAfter(milliseconds pause, milliseconds length)
{
    const qint64 start = queuedEnd() + samples(pause);
    m_tones.push_back({start, start + samples(length)});
}

void ToneStream::clear()
{
    m_tones.clear();
}

qint64 ToneStream::queuedEnd() const
{
    return m_tones.empty() ? m_position : std::max(m_position, m_tones.back().end);
}

qint64 ToneStream::bytesAvailable() const
{
    // Silence never runs out.
    return (qint64(1) << 30) + QIODevice::bytesAvailable();
}

void ToneStream::follow(microseconds now)
{
    const qint64 expected = positionAt(now);
    const bool ahead = m_position > expected;
    const bool farBehind = m_position < expected - samples(FarBehind);
    if (!m_anchored || ahead || farBehind) {
        m_anchor = now - microseconds(m_position * 1000000 / m_rate);
        m_anchored = true;
    }
}

qint64 ToneStream::readData(char *data, qint64 maxSize)
{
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
    // The mapping is checked after the chunk is counted: a tone asked for between two reads
    // must land beyond everything already given to the sink.
    follow(m_clock());
    return count * qint64(sizeof(qint16));
}

qint64 ToneStream::writeData(const char *, qint64)
{
    return -1;
}
