// Loaded before the C library (LD_PRELOAD) into a test that saves a file: fsync, fdatasync and
// close of a file in the folder named by NORVANE_FAIL_UNDER fail with EIO, as on a disk that
// loses the write or a network folder that tells it only at the close, when NORVANE_FAIL_CALL
// names that call ("fsync" or "close"). The file is closed all the same.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

namespace {

bool failing(const char *call, int descriptor)
{
    const char *which = std::getenv("NORVANE_FAIL_CALL");
    const char *under = std::getenv("NORVANE_FAIL_UNDER");
    if (!which || !under || std::strcmp(which, call) != 0)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return std::strncmp(target, under, std::strlen(under)) == 0;
}

template<typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fsync");
    if (failing("fsync", descriptor)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

int fdatasync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    if (failing("fsync", descriptor)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

int close(int descriptor)
{
    static const auto real = next<int (*)(int)>("close");
    const bool fails = failing("close", descriptor);
    const int closed = real(descriptor);
    if (fails) {
        errno = EIO;
        return -1;
    }
    return closed;
}
}
