// Users replace the sound files with whatever they have: whatever bytes a file holds, decoding
// it must never crash, and a sound it gives is never longer than its bytes allow, nor than the
// longest sound kept.
#include "sound/engine/wavefile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Low stream rates, so that a long sound is cheap to bring to them and the fuzzer stays
    // fast: the lowest file rate (the seeds' long sound comes out untouched) and one that
    // makes the other files' rates differ from it.
    for (const int rate : {1000, 8000}) {
        const auto result = wave::decode(bytes, rate);
        if (const auto *samples = std::get_if<wave::Samples>(&result)) {
            // At most one sample per two bytes at the file's rate (at least 1000 per second),
            // brought to the stream's rate, and never more than the longest sound kept.
            const std::size_t most
                = std::min<std::size_t>((size / 2 + 1) * std::size_t(rate) / 1000 + 1,
                                        std::size_t(rate) * std::size_t(wave::LongestSound.count())
                                            + 1);
            if (samples->empty() || samples->size() > most)
                std::abort();
        }
    }
    return 0;
}
