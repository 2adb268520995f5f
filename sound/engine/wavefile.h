#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <variant>
#include <vector>

namespace wave {

// A sound ready to be mixed into the output stream: mono samples at the stream's rate.
using Samples = std::vector<qint16>;

// Why a file gives no sound. The sound files are ours, but users replace them, so a file that
// is not what we ship is refused rather than played as noise.
enum class Problem {
    Unreadable,  // missing, not a plain file, too large, or the read failed
    NotWave,     // no RIFF/WAVE header, or a chunk runs past the end of the header
    Unsupported, // not 16-bit integer PCM in one or two channels
    NoSound,     // no data chunk, or one without a single whole sample
};

// A beat and a bell are short sounds: a file's sound beyond this is not decoded. A long file at
// a low rate would otherwise take hundreds of megabytes once brought to the stream's rate.
constexpr std::chrono::seconds LongestSound{5};

// The sound of a wave file's bytes: 16-bit PCM, mono or stereo (mixed down), at any rate
// (brought to the given one), its first LongestSound only; how much sound was left out goes to
// ignoredSeconds when given. A data chunk cut short by the end of the file keeps what is there,
// as players do.
std::variant<Samples, Problem> decode(QByteArrayView bytes, int sampleRate,
                                      double *ignoredSeconds = nullptr);

// The same from a file, which must be a plain file: a pipe or a device in its place would keep
// the read waiting. A sound cut to its first LongestSound is said in the log.
std::variant<Samples, Problem> readFile(const QString &path, int sampleRate);

} // namespace wave
