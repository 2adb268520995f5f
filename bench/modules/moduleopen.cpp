// What checking a module before opening it adds to the first metronome start and the first
// print. The program's first opening of each module (bench_moduleopen_program: the file's
// headers read and its SHA-256 compared with the digest noted beside it, then the library opened
// and its entry point found) against the loader's alone (bench_moduleopen_floor), each in a
// process of its own, since a module once opened stays for the life of the process. The two are
// started in turn, the order swapped every round, and each reports the time of its own opening;
// the medians are compared. After the first runs the files are in the system's cache, as once
// the machine has read them.
//
//   bench_moduleopen [--rounds N] [folder...]
//
// Each folder given holds both modules with their digests, as installed. Without one: this
// program's own folder, the build's modules, unstripped (several times larger, for their
// debugging information), then the stripped installation of the build that
// run_bench_moduleopen makes, the modules as the package and the Windows folder ship them. The
// goal is for installed modules.

#include "printing/printqueuemodule.h"
#include "sound/soundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int WarmUpRuns = 3;
constexpr int ChildTimeoutMs = 20000;
// At most this much of the opening of a module as it is installed.
constexpr double Goal = 1.10;

struct Module
{
    QString file;
    const char *entry;
};

// The microseconds of one opening, or nothing if the child failed.
std::optional<double> openOnce(const QString &executable, const QString &module, const char *entry)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(executable, {module, QString::fromLatin1(entry)});
    if (!child.waitForFinished(ChildTimeoutMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return std::nullopt;
    bool ok = false;
    const double microseconds = child.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? std::optional(microseconds) : std::nullopt;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool measure(const QString &program, const QString &floor, const QString &path, const char *entry,
             int rounds, bool installed)
{
    for (int i = 0; i < WarmUpRuns; ++i) {
        if (!openOnce(floor, path, entry) || !openOnce(program, path, entry)) {
            std::fprintf(stderr, "%s: a child could not open the module (run it by hand)\n",
                         qUtf8Printable(path));
            return false;
        }
    }
    std::vector<double> programTimes, floorTimes;
    for (int round = 0; round < rounds; ++round) {
        const bool floorFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isFloor = (turn == 0) == floorFirst;
            const std::optional<double> time = openOnce(isFloor ? floor : program, path, entry);
            if (!time) {
                std::fprintf(stderr, "%s: a child could not open the module (run it by hand)\n",
                             qUtf8Printable(path));
                return false;
            }
            (isFloor ? floorTimes : programTimes).push_back(*time);
        }
    }
    const double programTime = median(programTimes) / 1000, floorTime = median(floorTimes) / 1000;
    const double ratio = programTime / floorTime;
    std::printf("%s (%.0f KiB), medians of %d runs each: first opening %.2f ms (floor %.2f ms), "
                "the check adds %.2f ms\n",
                qUtf8Printable(path), double(QFileInfo(path).size()) / 1024, rounds, programTime,
                floorTime, programTime - floorTime);
    if (installed)
        std::printf("ratio first opening program / floor: %.3f (goal: at most %.2f) %s\n", ratio,
                    Goal, ratio <= Goal ? "met" : "NOT MET");
    else
        std::printf("ratio first opening program / floor: %.3f (unstripped: no goal)\n", ratio);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int rounds = 31;
    QStringList folders;
    const QStringList arguments = app.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds") && i + 1 < arguments.size())
            rounds = std::max(1, arguments[++i].toInt());
        else if (!arguments[i].startsWith(QLatin1Char('-')))
            folders.append(arguments[i]);
        else {
            std::fprintf(stderr, "usage: bench_moduleopen [--rounds N] [folder...]\n");
            return 2;
        }
    }
    const QDir own(QCoreApplication::applicationDirPath());
    const bool given = !folders.isEmpty();
    if (!given)
        folders = {own.path(), QStringLiteral(NORVANE_BENCH_INSTALLED)};
    const QString program = own.filePath(QStringLiteral("bench_moduleopen_program"));
    const QString floor = own.filePath(QStringLiteral("bench_moduleopen_floor"));
    const Module modules[] = {{QStringLiteral(NORVANE_SOUND_MODULE_FILE), SoundModule::FactoryName},
                              {QStringLiteral(NORVANE_PRINTQUEUE_MODULE_FILE),
                               PrintQueueModule::EntryName}};
    bool ok = true;
    for (const QString &folder : folders) {
        const bool installed = given || folder != own.path();
        if (!QFileInfo::exists(folder)) {
            std::fprintf(stderr, "%s: no such folder (run_bench_moduleopen installs it)\n",
                         qUtf8Printable(folder));
            ok = false;
            continue;
        }
        for (const Module &module : modules)
            ok = measure(program, floor, QDir(folder).filePath(module.file), module.entry, rounds,
                         installed)
                 && ok;
    }
    return ok ? 0 : 1;
}
