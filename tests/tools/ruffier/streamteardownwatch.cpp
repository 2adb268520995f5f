// Preloaded into the Ruffier sound driver by the display-lost test. The sound server's client
// library aborts now and then when its connection is torn down while streams still play on it:
// its own thread may be reading from that connection at that moment. That teardown is what the
// end of a process without its display used to do, and it broke one run in ten or so; here it
// ends the process with a status of its own every time it happens, so that the test sees the
// fault at every run instead of by chance.

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

// Told apart from Qt's own status when the display goes (1) and from a signal (above 128).
constexpr int TornDownWhilePlaying = 86;

std::atomic<int> playing{0};

// The library's own function. The library comes with the sound module, which is opened
// privately: it is not next in the global search order, but it is loaded by the time the
// module calls into it.
template<typename Function>
Function real(const char *name)
{
    void *library = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_NOLOAD);
    void *function = library ? dlsym(library, name) : nullptr;
    if (!function) {
        std::fprintf(stderr, "no %s in the sound library\n", name);
        _exit(87);
    }
    return reinterpret_cast<Function>(function);
}

} // namespace

// The library's types are opaque here: only pointers pass through.
extern "C" {

struct pa_stream;
struct pa_context;

int pa_stream_connect_playback(pa_stream *stream, const char *device, const void *attributes,
                               int flags, const void *volume, pa_stream *sync)
{
    static const auto connect
        = real<int (*)(pa_stream *, const char *, const void *, int, const void *, pa_stream *)>(
            "pa_stream_connect_playback");
    const int result = connect(stream, device, attributes, flags, volume, sync);
    if (result == 0)
        ++playing;
    return result;
}

int pa_stream_disconnect(pa_stream *stream)
{
    static const auto disconnect = real<int (*)(pa_stream *)>("pa_stream_disconnect");
    // Let go of, whatever the library answers.
    if (playing > 0)
        --playing;
    return disconnect(stream);
}

void pa_context_disconnect(pa_context *context)
{
    static const auto disconnect = real<void (*)(pa_context *)>("pa_context_disconnect");
    if (const int streams = playing.load(); streams > 0) {
        std::fprintf(stderr, "sound connection torn down while %d stream(s) still play\n", streams);
        std::fflush(stderr);
        _exit(TornDownWhilePlaying);
    }
    disconnect(context);
}

} // extern "C"
