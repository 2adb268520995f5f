// Loaded before the C library (LD_PRELOAD) into a test that saves a file, it makes the disk
// under a folder misbehave, as the environment says.
//
// Failing: fsync, fdatasync and close of a file in the folder named by NORVANE_FAIL_UNDER fail
// with EIO, as on a disk that loses the write or a network folder that tells it only at the
// close, when NORVANE_FAIL_CALL names that call ("fsync" or "close"). The file is closed all the
// same.
//
// Stalling: the call named by NORVANE_STALL_CALL on a file in the folder NORVANE_STALL_UNDER
// waits for as long as the file NORVANE_STALL_WHILE exists (at most 30 s, so that a test that
// never lets it go still ends), then goes on, as a network folder that stops answering and comes
// back: "write", "fsync" (fsync and fdatasync) or "link" (the file put in place under its name:
// linkat and rename). Once a call is held, the file NORVANE_STALL_WHILE.held exists, so that a
// test can act while the disk is known to stall there.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

bool isUnder(const char *path, const char *under)
{
    return under && path && std::strncmp(path, under, std::strlen(under)) == 0;
}

bool descriptorUnder(int descriptor, const char *under)
{
    if (!under)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    return isUnder(target, under);
}

bool named(const char *variable, const char *call)
{
    const char *which = std::getenv(variable);
    return which && std::strcmp(which, call) == 0;
}

bool failing(const char *call, int descriptor)
{
    return named("NORVANE_FAIL_CALL", call)
           && descriptorUnder(descriptor, std::getenv("NORVANE_FAIL_UNDER"));
}

void holdWhileStalled()
{
    using namespace std::chrono;
    const char *hold = std::getenv("NORVANE_STALL_WHILE");
    const auto until = steady_clock::now() + 30s;
    if (hold) {
        const int held = ::open((std::string(hold) + ".held").c_str(), O_CREAT | O_WRONLY, 0600);
        if (held >= 0)
            ::close(held);
    }
    while (hold && access(hold, F_OK) == 0 && steady_clock::now() < until)
        std::this_thread::sleep_for(10ms);
}

void stallOnDescriptor(const char *call, int descriptor)
{
    if (named("NORVANE_STALL_CALL", call)
        && descriptorUnder(descriptor, std::getenv("NORVANE_STALL_UNDER")))
        holdWhileStalled();
}

void stallOnName(const char *path)
{
    if (named("NORVANE_STALL_CALL", "link") && isUnder(path, std::getenv("NORVANE_STALL_UNDER")))
        holdWhileStalled();
}

template<typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t write(int descriptor, const void *data, size_t length)
{
    static const auto real = next<ssize_t (*)(int, const void *, size_t)>("write");
    stallOnDescriptor("write", descriptor);
    return real(descriptor, data, length);
}

int fsync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fsync");
    stallOnDescriptor("fsync", descriptor);
    if (failing("fsync", descriptor)) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

int fdatasync(int descriptor)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    stallOnDescriptor("fsync", descriptor);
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

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags)
{
    static const auto real = next<int (*)(int, const char *, int, const char *, int)>("linkat");
    stallOnName(to);
    return real(fromFolder, from, toFolder, to, flags);
}

int rename(const char *from, const char *to)
{
    static const auto real = next<int (*)(const char *, const char *)>("rename");
    stallOnName(to);
    return real(from, to);
}
}
