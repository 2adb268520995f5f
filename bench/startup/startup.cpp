// Start-up of the program against the toolkit's floor, both as whole processes: from starting
// the process to its first paint on the screen, and the process's peak memory.
//
// The floor (bench_startup_floor) and the program (bench_startup_program) are separate
// executables built with the same flags; each loads only what it links. They are started in
// turn, the order swapped every round, on one processor, so that both see the same machine; the
// medians are compared. The offscreen platform is always measured, an X server as well when
// DISPLAY names one (the "bench" target runs this under xvfb-run when it is installed).
//
//   bench_startup [--rounds N] [--floor-env NAME=VALUE]...
//
// --floor-env adds to the floor's environment alone: LD_PRELOAD=<library> prices what loading
// that library would cost the program.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr double Goal = 1.05;
constexpr int WarmUpRuns = 3;
constexpr int ChildTimeoutMs = 20000;
// The descriptor on which a child says it has painted (see firstpaint.h).
constexpr int ReadyDescriptor = 3;

struct Run
{
    double milliseconds;
    double peakMiB;
};

std::string ownDirectory()
{
    std::vector<char> path(4096);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    std::string self(path.data(), std::size_t(length));
    return self.substr(0, self.rfind('/'));
}

// The environment of this process with the given platform and additions.
std::vector<std::string> childEnvironment(const std::string &platform,
                                          const std::vector<std::string> &additions = {})
{
    std::vector<std::string> result;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            result.emplace_back(*e);
    }
    result.push_back("QT_QPA_PLATFORM=" + platform);
    result.insert(result.end(), additions.begin(), additions.end());
    return result;
}

// Starts the executable, waits for its first paint, then for its end.
std::optional<Run> runOnce(const std::string &executable, const std::vector<std::string> &env)
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so the child keeps descriptor 3 alone.
    posix_spawn_file_actions_adddup2(&actions, ready[1], ReadyDescriptor);
    // The platforms' warnings would drown the figures; a failing child is best run by hand.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char *> argv{const_cast<char *>(executable.c_str()), nullptr};
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(),
                                    envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    if (spawned != 0) {
        ::close(ready[0]);
        return std::nullopt;
    }

    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    const bool painted = ::poll(&wait, 1, ChildTimeoutMs) == 1 && ::read(ready[0], &byte, 1) == 1;
    const auto end = std::chrono::steady_clock::now();
    ::close(ready[0]);
    if (!painted)
        ::kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid || !painted || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(end - start).count(),
               double(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printRatio(const char *what, double measured, double floor)
{
    const double ratio = measured / floor;
    std::printf("ratio %s program / floor: %.3f (goal: at most %.2f) %s\n", what, ratio, Goal,
                ratio <= Goal ? "met" : "NOT MET");
}

// Both executables in turn on one platform; false when a child failed.
bool measure(const std::string &platform, const std::string &floorExe,
             const std::string &programExe, int rounds, const std::vector<std::string> &floorEnv)
{
    const std::vector<std::string> env = childEnvironment(platform);
    const std::vector<std::string> floorEnvironment = childEnvironment(platform, floorEnv);
    for (int i = 0; i < WarmUpRuns; ++i) {
        if (!runOnce(floorExe, floorEnvironment) || !runOnce(programExe, env)) {
            std::fprintf(stderr, "%s: a child did not start and paint (run it by hand)\n",
                         platform.c_str());
            return false;
        }
    }
    std::vector<double> floorTimes, programTimes, floorPeaks, programPeaks;
    for (int round = 0; round < rounds; ++round) {
        const bool floorFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isFloor = (turn == 0) == floorFirst;
            const std::optional<Run> run = isFloor ? runOnce(floorExe, floorEnvironment)
                                                   : runOnce(programExe, env);
            if (!run) {
                std::fprintf(stderr, "%s: a child did not start and paint (run it by hand)\n",
                             platform.c_str());
                return false;
            }
            (isFloor ? floorTimes : programTimes).push_back(run->milliseconds);
            (isFloor ? floorPeaks : programPeaks).push_back(run->peakMiB);
        }
    }
    const double floorTime = median(floorTimes), programTime = median(programTimes);
    const double floorPeak = median(floorPeaks), programPeak = median(programPeaks);
    std::printf("%s, medians of %d runs each: start-up to first paint %.1f ms (floor %.1f ms), "
                "peak memory %.1f MiB (floor %.1f MiB)\n",
                platform.c_str(), rounds, programTime, floorTime, programPeak, floorPeak);
    printRatio(("start-up " + platform).c_str(), programTime, floorTime);
    printRatio(("peak memory " + platform).c_str(), programPeak, floorPeak);
    return true;
}

// Every child runs on the last processor this one may use, so that none of them is moved
// between processors half-way.
void pinToOneProcessor()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof one, &one);
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    int rounds = 31;
    std::vector<std::string> floorEnv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--rounds") == 0) {
            rounds = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--floor-env") == 0) {
            floorEnv.emplace_back(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: bench_startup [--rounds N] [--floor-env NAME=VALUE]...\n");
            return 2;
        }
    }
    const std::string dir = ownDirectory();
    const std::string floorExe = dir + "/bench_startup_floor";
    const std::string programExe = dir + "/bench_startup_program";
    pinToOneProcessor();

    bool ok = measure("offscreen", floorExe, programExe, rounds, floorEnv);
    const char *display = std::getenv("DISPLAY");
    if (display && *display)
        ok = measure("xcb", floorExe, programExe, rounds, floorEnv) && ok;
    else
        std::printf("xcb: not measured, no DISPLAY (run under xvfb-run -a)\n");
    return ok ? 0 : 1;
}
