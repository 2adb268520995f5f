#include "bench/ratio.h"
#include "shell/application.h"
#include "shell/mdiform1.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include <benchmark/benchmark.h>

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// The child side: from a bare process to one window shown and painted once, then out at once
// (tearing down is not part of starting up).
enum class Child { Minimal, MinimalWithMenu, Norvane };

[[noreturn]] void startAndExit(int argc, char **argv, Child child)
{
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (child == Child::Norvane) {
        setupApplication(app);
        window = createMainWindow();
    } else {
        window = std::make_unique<QMainWindow>();
        if (child == Child::MinimalWithMenu)
            window->menuBar()->addMenu(QStringLiteral("&Choisir"));
    }
    window->show();
    window->repaint();
    QApplication::processEvents();
    std::fflush(stdout);
    _exit(0);
}

// The parent side: starts this same program as a child that shows one of the two windows, and
// waits for it to end. Both children load the same libraries, so the difference is the
// program's own start-up.
void runChild(benchmark::State &state, const char *which)
{
    char self[] = "/proc/self/exe";
    char *args[] = {self, const_cast<char *>(which), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, self, nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the child process");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
    }
}

void MinimalMainWindow(benchmark::State &state)
{
    runChild(state, "--child-minimal");
}

// The same with one word of text: the first text shown pays for the font database.
void MinimalMainWindowWithMenu(benchmark::State &state)
{
    runChild(state, "--child-menu");
}

void NorvaneMainWindow(benchmark::State &state)
{
    runChild(state, "--child-norvane");
}

BENCHMARK(MinimalMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(MinimalMainWindowWithMenu)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(NorvaneMainWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--child-minimal") == 0)
        startAndExit(argc, argv, Child::Minimal);
    if (argc == 2 && std::strcmp(argv[1], "--child-menu") == 0)
        startAndExit(argc, argv, Child::MinimalWithMenu);
    if (argc == 2 && std::strcmp(argv[1], "--child-norvane") == 0)
        startAndExit(argc, argv, Child::Norvane);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("NorvaneMainWindow", "MinimalMainWindow", 1.3);
    reporter.printRatio("NorvaneMainWindow", "MinimalMainWindowWithMenu", 1.3);
    benchmark::Shutdown();
    return 0;
}
