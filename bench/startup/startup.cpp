// Start-up of the program against the toolkit's floor, both as whole processes: from starting
// the process to its first paint on the screen, and the process's peak memory.
//
// The floor (bench_startup_floor) and the program (bench_startup_program) are separate
// executables built with the same flags; each loads only what it links. They are started in
// turn, the order swapped every round, on one processor, so that both see the same machine; the
// medians are compared. The offscreen platform is always measured, then an X server: Xvfb on a
// display of its own, managed by openbox, both started for the measure and ended after it, or
// with the benchmark when it is interrupted, terminated or killed (their folder too); or the
// display that NORVANE_DISPLAY names (":N"), left as it is. The window manager is what maximises
// a window under X: without one the program and the floor paint windows of different sizes, and
// the sizes painted are reported beside the times.
//
//   bench_startup [--rounds N] [--floor-env NAME=VALUE]...
//
// --floor-env adds to the floor's environment alone: LD_PRELOAD=<library> prices what loading
// that library would cost the program.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The signal that stopped the benchmark, if one did: the children are ended and the display's
// folder removed before the benchmark ends as that signal would have ended it.
volatile sig_atomic_t g_stopped = 0;

void stopOn(int signal)
{
    g_stopped = signal;
}

// No restart: a signal interrupts the wait for a child's paint at once.
void stopOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = stopOn;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM})
        ::sigaction(signal, &action, nullptr);
}

constexpr double Goal = 1.05;
constexpr int WarmUpRuns = 3;
constexpr int ChildTimeoutMs = 20000;
// The descriptor on which a child says it has painted (see firstpaint.h).
constexpr int ReadyDescriptor = 3;

struct Run
{
    double milliseconds;
    double peakMiB;
    std::string painted; // the size of the window at its first paint, "1280x1000"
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

// The environment of this process with the given platform and display (none for offscreen),
// and the additions.
std::vector<std::string> childEnvironment(const std::string &platform, const std::string &display,
                                          const std::vector<std::string> &additions = {})
{
    std::vector<std::string> result;
    for (char **e = environ; *e; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            result.emplace_back(*e);
    }
    result.push_back("QT_QPA_PLATFORM=" + platform);
    if (!display.empty())
        result.push_back("DISPLAY=" + display);
    result.insert(result.end(), additions.begin(), additions.end());
    return result;
}

// Reads a line from the descriptor within the time; without its line end, or nothing.
std::optional<std::string> readLine(int descriptor, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd wait{descriptor, POLLIN, 0};
        char c = 0;
        if (left.count() <= 0 || ::poll(&wait, 1, int(left.count())) != 1
            || ::read(descriptor, &c, 1) != 1)
            return std::nullopt;
        if (c == '\n')
            return line;
        line += c;
    }
}

// An X server of the benchmark's own, with a window manager: Xvfb picks a free display number
// and says which, so nothing of the machine's is taken or guessed; openbox runs on it with a
// home of its own. Both end with this object, or with this process if it is killed.
class PrivateDisplay
{
public:
    static constexpr int StartTimeoutMs = 20000;

    PrivateDisplay()
    {
        std::error_code error;
        std::string folder = std::filesystem::temp_directory_path(error) / "norvane-startup-XXXXXX";
        if (error || !::mkdtemp(folder.data()))
            return;
        m_folder = folder;
        watchFolder();

        int number[2];
        if (::pipe2(number, O_CLOEXEC) != 0)
            return;
        m_server = start({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten",
                          "tcp"},
                         {}, number[1]);
        ::close(number[1]);
        const std::optional<std::string> display = readLine(number[0], StartTimeoutMs);
        ::close(number[0]);
        if (m_server < 0 || !display || display->empty())
            return;

        // openbox runs its start-up command once it manages the screen: the command leaves a
        // mark that says so.
        const std::string ready = m_folder + "/ready";
        m_windowManager = start({"openbox", "--sm-disable", "--startup", "touch " + ready},
                                {"DISPLAY=:" + *display, "HOME=" + m_folder,
                                 "XDG_CONFIG_HOME=" + m_folder, "XDG_CACHE_HOME=" + m_folder,
                                 "XDG_DATA_HOME=" + m_folder},
                                -1);
        for (int waited = 0; m_windowManager > 0 && waited < StartTimeoutMs && !g_stopped;
             waited += 20) {
            if (::access(ready.c_str(), F_OK) == 0) {
                m_display = ":" + *display;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    ~PrivateDisplay()
    {
        for (const pid_t pid : {m_windowManager, m_server}) {
            if (pid > 0) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, nullptr, 0);
            }
        }
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
        if (m_watcher > 0) {
            ::close(m_guard);
            ::waitpid(m_watcher, nullptr, 0);
        }
    }

    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // ":N" once both run, else empty.
    const std::string &display() const { return m_display; }

private:
    // A watcher removes the folder once this process is gone, even killed outright, when no
    // destructor runs: it waits for the end of a pipe that this process alone holds open (no
    // child started keeps it past its exec), and no signal of the terminal's stops it first.
    void watchFolder()
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ends[1]);
            for (const int signal : {SIGHUP, SIGINT, SIGTERM})
                ::signal(signal, SIG_IGN);
            char c = 0;
            while (::read(ends[0], &c, 1) != 0 && errno == EINTR) {
            }
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
            ::_exit(0);
        }
        ::close(ends[0]);
        if (pid < 0) {
            ::close(ends[1]);
            return;
        }
        m_watcher = pid;
        m_guard = ends[1];
    }

    // Starts the program found on the PATH, its output to nowhere; the descriptor given, if
    // any, becomes its descriptor 3. The child ends with this process.
    static pid_t start(const std::vector<std::string> &args,
                       const std::vector<std::string> &additions, int descriptor)
    {
        // An addition takes the place of the variable of that name.
        const auto added = [&](const char *variable) {
            return std::any_of(additions.begin(), additions.end(), [&](const std::string &a) {
                return std::strncmp(variable, a.c_str(), a.find('=') + 1) == 0;
            });
        };
        std::vector<std::string> env;
        for (char **e = environ; *e; ++e) {
            if (!added(*e) && std::strncmp(*e, "DISPLAY=", 8) != 0)
                env.emplace_back(*e);
        }
        env.insert(env.end(), additions.begin(), additions.end());
        std::vector<char *> argv, envp;
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string &e : env)
            envp.push_back(const_cast<char *>(e.c_str()));
        envp.push_back(nullptr);

        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid != 0)
            return pid;
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        const int nowhere = ::open("/dev/null", O_RDWR);
        ::dup2(nowhere, STDIN_FILENO);
        ::dup2(nowhere, STDOUT_FILENO);
        ::dup2(nowhere, STDERR_FILENO);
        if (descriptor >= 0)
            ::dup2(descriptor, ReadyDescriptor);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    std::string m_folder;
    std::string m_display;
    pid_t m_server = -1;
    pid_t m_windowManager = -1;
    pid_t m_watcher = -1;
    int m_guard = -1; // the pipe's end that the watcher waits on
};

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

    const std::optional<std::string> size = readLine(ready[0], ChildTimeoutMs);
    const auto end = std::chrono::steady_clock::now();
    const bool painted = size.has_value();
    ::close(ready[0]);
    if (!painted)
        ::kill(pid, SIGKILL);

    int status = 0;
    rusage usage{};
    // A signal that stops the benchmark does not leave the child unwaited for.
    pid_t waited = -1;
    do
        waited = ::wait4(pid, &status, 0, &usage);
    while (waited < 0 && errno == EINTR);
    if (waited != pid || !painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Run{std::chrono::duration<double, std::milli>(end - start).count(),
               double(usage.ru_maxrss) / 1024.0, *size};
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

// Every size in the set, "1280x1000" or "853x682, 1280x1000".
std::string sizes(const std::set<std::string> &painted)
{
    std::string list;
    for (const std::string &size : painted)
        list += (list.empty() ? "" : ", ") + size;
    return list;
}

// Both executables in turn on one platform (on the display given for X); false when a child
// failed.
bool measure(const std::string &platform, const std::string &display, const std::string &floorExe,
             const std::string &programExe, int rounds, const std::vector<std::string> &floorEnv)
{
    if (g_stopped)
        return false;
    const std::vector<std::string> env = childEnvironment(platform, display);
    const std::vector<std::string> floorEnvironment = childEnvironment(platform, display, floorEnv);
    for (int i = 0; i < WarmUpRuns; ++i) {
        const bool ran = runOnce(floorExe, floorEnvironment) && runOnce(programExe, env);
        if (g_stopped)
            return false;
        if (!ran) {
            std::fprintf(stderr, "%s: a child did not start and paint (run it by hand)\n",
                         platform.c_str());
            return false;
        }
    }
    std::vector<double> floorTimes, programTimes, floorPeaks, programPeaks;
    std::set<std::string> floorPainted, programPainted;
    for (int round = 0; round < rounds; ++round) {
        const bool floorFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isFloor = (turn == 0) == floorFirst;
            const std::optional<Run> run = isFloor ? runOnce(floorExe, floorEnvironment)
                                                   : runOnce(programExe, env);
            if (g_stopped)
                return false;
            if (!run) {
                std::fprintf(stderr, "%s: a child did not start and paint (run it by hand)\n",
                             platform.c_str());
                return false;
            }
            (isFloor ? floorTimes : programTimes).push_back(run->milliseconds);
            (isFloor ? floorPeaks : programPeaks).push_back(run->peakMiB);
            (isFloor ? floorPainted : programPainted).insert(run->painted);
        }
    }
    const double floorTime = median(floorTimes), programTime = median(programTimes);
    const double floorPeak = median(floorPeaks), programPeak = median(programPeaks);
    std::printf("%s, medians of %d runs each: start-up to first paint %.1f ms (floor %.1f ms), "
                "peak memory %.1f MiB (floor %.1f MiB)\n",
                platform.c_str(), rounds, programTime, floorTime, programPeak, floorPeak);
    std::printf("%s: window painted %s (floor %s)\n", platform.c_str(),
                sizes(programPainted).c_str(), sizes(floorPainted).c_str());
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

// Both platforms; 0 when both were measured.
int measureAll(int rounds, const std::vector<std::string> &floorEnv)
{
    const std::string dir = ownDirectory();
    const std::string floorExe = dir + "/bench_startup_floor";
    const std::string programExe = dir + "/bench_startup_program";
    // Started before this process keeps to one processor, so that the X server and the window
    // manager run wherever the system puts them, as they would beside any program.
    const char *const given = std::getenv("NORVANE_DISPLAY");
    std::optional<PrivateDisplay> own;
    if (!given || !*given)
        own.emplace();
    const std::string display = own ? own->display() : given;
    pinToOneProcessor();

    bool ok = measure("offscreen", "", floorExe, programExe, rounds, floorEnv);
    if (!display.empty())
        ok = measure("xcb", display, floorExe, programExe, rounds, floorEnv) && ok;
    else if (!g_stopped)
        std::printf("xcb: not measured, Xvfb with openbox did not start (are both installed?)\n");
    return ok ? 0 : 1;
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
    stopOnSignals();
    const int status = measureAll(rounds, floorEnv);
    if (g_stopped) {
        std::fprintf(stderr, "bench_startup: stopped, everything it started ended\n");
        ::signal(g_stopped, SIG_DFL);
        ::raise(g_stopped);
    }
    return status;
}
