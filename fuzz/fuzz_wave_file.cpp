// Users replace the sound files with whatever they have: whatever bytes a file holds, decoding
// it must never crash, and a sound it gives is never longer than its bytes allow.
#include "tools/ruffier/wavefile.h"

#include <cstdint>
#include <cstdlib>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The stream's own rate, and one that makes every file's rate differ from it.
    for (const int rate : {44100, 8000}) {
        const auto result = wave::decode(bytes, rate);
        if (const auto *samples = std::get_if<wave::Samples>(&result)) {
            // At most one sample per two bytes at the file's rate (at least 1000 per second),
            // brought to the stream's rate.
            const std::size_t most = (size / 2 + 1) * std::size_t(rate) / 1000 + 1;
            if (samples->empty() || samples->size() > most)
                std::abort();
        }
    }
    return 0;
}
