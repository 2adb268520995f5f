#include "sound/engine/wavefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace wave {

namespace {

// Far more than a beat or a bell needs (a minute of CD-quality stereo is 10 MiB).
constexpr qint64 LargestFile = 16 * 1024 * 1024;

constexpr quint16 PcmFormat = 1;

Q_LOGGING_CATEGORY(soundLog, "norvane.sound")

quint32 little32(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

quint16 little16(QByteArrayView bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

qint16 sampleAt(QByteArrayView bytes, qsizetype at)
{
    return qint16(little16(bytes, at));
}

struct Format
{
    quint16 channels;
    quint32 rate;
};

// The frames of a data chunk, read where they lie in the file's bytes.
struct Frames
{
    QByteArrayView bytes;
    qsizetype first; // where the first frame begins
    quint16 channels;
    qsizetype count;

    // Mono: the channels of a frame mixed down.
    qint16 at(qsizetype i) const
    {
        const qsizetype frame = first + i * 2 * channels;
        int value = sampleAt(bytes, frame);
        if (channels == 2)
            value = (value + sampleAt(bytes, frame + 2)) / 2;
        return qint16(value);
    }
};

// The frames brought from the file's rate to the stream's in one pass, straight into the one
// copy that is kept: linear interpolation, good enough for a click or a bell, and a file at the
// stream's own rate comes out untouched.
Samples resampled(const Frames &in, quint32 from, int to)
{
    if (from == quint32(to)) {
        Samples out(std::size_t(in.count));
        for (qsizetype i = 0; i < in.count; ++i)
            out[std::size_t(i)] = in.at(i);
        return out;
    }
    const auto count = std::size_t(
        std::max<std::int64_t>(1, std::int64_t(in.count) * to / std::int64_t(from)));
    Samples out(count);
    const qsizetype last = in.count - 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Position in the input, in 1/to steps of an input sample, kept in integers.
        const std::int64_t scaled = std::int64_t(i) * from;
        const auto at = qsizetype(scaled / to);
        const std::int64_t frac = scaled % to;
        const std::int64_t a = in.at(std::min(at, last));
        const std::int64_t b = in.at(std::min(at + 1, last));
        out[i] = qint16(a + (b - a) * frac / to);
    }
    return out;
}

} // namespace

std::variant<Samples, Problem> decode(QByteArrayView bytes, int sampleRate, double *ignoredSeconds)
{
    if (ignoredSeconds)
        *ignoredSeconds = 0;
    if (bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return Problem::NotWave;
    std::optional<Format> format;
    qsizetype at = 12;
    while (bytes.size() - at >= 8) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const quint32 size = little32(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype left = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || qint64(size) > left)
                return Problem::NotWave;
            const quint16 tag = little16(bytes, body);
            const quint16 channels = little16(bytes, body + 2);
            const quint32 rate = little32(bytes, body + 4);
            const quint16 blockAlign = little16(bytes, body + 12);
            const quint16 bits = little16(bytes, body + 14);
            if (tag != PcmFormat || bits != 16 || (channels != 1 && channels != 2)
                || blockAlign != 2 * channels || rate < 1000 || rate > 384000)
                return Problem::Unsupported;
            format = Format{channels, rate};
        } else if (id == "data") {
            if (!format)
                return Problem::NotWave;
            const qsizetype length = std::min<qint64>(size, left);
            const qsizetype frames = length / (2 * format->channels);
            if (frames == 0)
                return Problem::NoSound;
            const qsizetype kept = std::min<qint64>(frames,
                                                    qint64(format->rate) * LongestSound.count());
            if (ignoredSeconds)
                *ignoredSeconds = double(frames - kept) / format->rate;
            return resampled({bytes, body, format->channels, kept}, format->rate, sampleRate);
        }
        // Chunks are padded to an even length.
        const qint64 next = qint64(body) + size + (size & 1);
        if (next > bytes.size())
            break;
        at = qsizetype(next);
    }
    return format ? Problem::NoSound : Problem::NotWave;
}

std::variant<Samples, Problem> readFile(const QString &path, int sampleRate)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > LargestFile)
        return Problem::Unreadable;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Problem::Unreadable;
    const QByteArray bytes = file.read(LargestFile + 1);
    if (bytes.size() > LargestFile)
        return Problem::Unreadable;
    double ignored = 0;
    std::variant<Samples, Problem> sound = decode(bytes, sampleRate, &ignored);
    if (ignored > 0)
        qCInfo(soundLog,
               "%s\u00a0: seules les %d premières secondes sont jouées, les %.1f suivantes "
               "sont ignorées",
               qUtf8Printable(QDir::toNativeSeparators(path)), int(LongestSound.count()), ignored);
    return sound;
}

} // namespace wave
