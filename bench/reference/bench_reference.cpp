#include "app/application.h"
#include "bench/ratio.h"
#include "explain/explanationwindows.h"
#include "shell/mdiform1.h"
#include "tools/reference/engine/dopinglist.h"
#include "tools/reference/frmdopage.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// How a benchmark file is saved: as the users' files are (Windows-1252, CR LF), with its lines
// ended by a lone CR, as an old Mac editor saves them, or as Notepad's "Unicode" (UTF-16 after
// its byte-order mark, CR LF).
enum class Saved { CrLf, LoneCr, Utf16 };

// A DOPAGE.TXT of that many pairs, as the users' files are: a preamble, then the pairs.
QString makeDopingFile(int pairs, Saved saved = Saved::CrLf)
{
    static std::map<std::pair<int, Saved>, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[{pairs, saved}];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    QFile file(folder->filePath(QStringLiteral("DOPAGE.TXT")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the benchmark's data file");
    // The letters are Latin-1 ones, which Windows-1252 writes the same way.
    QStringEncoder utf16(QStringConverter::Utf16LE);
    const auto write = [&](const QByteArray &latin1) {
        file.write(saved == Saved::Utf16 ? QByteArray(utf16(QString::fromLatin1(latin1))) : latin1);
    };
    if (saved == Saved::Utf16)
        file.write("\xFF\xFE");
    const char *const end = saved == Saved::LoneCr ? "\r" : "\r\n";
    QByteArray bytes = QByteArray("# Liste g\xE9n\xE9r\xE9"
                                  "e")
                       + end + "Mise \xE0 Jour :  D\xE9" + "cembre 2026" + end + "-" + end;
    char line[128];
    for (int i = 0; i < pairs; ++i) {
        const int n = std::snprintf(line, sizeof line,
                                    "M\xE9"
                                    "dicament %07d%s%s\xE9ph\xE9"
                                    "drine %d;caf\xE9ine%s",
                                    i, i % 3 == 0 ? " (J)" : "", end, i, end);
        bytes.append(line, n);
        if (bytes.size() > (1 << 20)) {
            write(bytes);
            bytes.clear();
        }
    }
    write(bytes);
    return folder->path();
}

// The costliest DOPAGE.TXT files the reader still accepts: as large as it takes, made of the
// one line repeated (UTF-16 when the mark is given).
enum class Largest { EmptyLines, CommentLines, Utf16EmptyLines };

QString makeLargestFile(Largest kind)
{
    static std::map<Largest, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[kind];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    QFile file(folder->filePath(QStringLiteral("DOPAGE.TXT")));
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the benchmark's data file");
    QByteArray mark;
    QByteArray line;
    switch (kind) {
    case Largest::EmptyLines:
        line = "\n";
        break;
    case Largest::CommentLines:
        line = "#\n";
        break;
    case Largest::Utf16EmptyLines:
        mark = "\xFF\xFE";
        line = QByteArray("\n\0", 2);
        break;
    }
    file.write(mark);
    const QByteArray block = line.repeated(int((1 << 20) / line.size()));
    while (file.size() + block.size() <= DataFile::MaxSize)
        file.write(block);
    file.flush();
    return folder->path();
}

qint64 fileSize(const QString &folder)
{
    return QFile(folder + QStringLiteral("/DOPAGE.TXT")).size();
}

// The main window of the program, its doping tool reading from the given folder.
class Program
{
public:
    Program()
        : m_main(createMainWindow())
    {
        m_main->setGeometry(0, 0, 1024, 740);
        m_main->show();
        QApplication::processEvents();
    }

    FrmDopage *open(const QString &folder)
    {
        m_main->registerTool(QStringLiteral("frmDopage"),
                             [folder](ExplanationWindows &e) { return new FrmDopage(e, folder); });
        auto *window = static_cast<FrmDopage *>(m_main->openTool(QStringLiteral("frmDopage")));
        // Shown means laid out and painted.
        window->repaint();
        QApplication::processEvents();
        return window;
    }

    // The closed windows really go: outside an event loop Qt keeps them until told.
    static void deleteClosedWindows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<MDIForm1> m_main;
};

// Lives inside main(), so that the windows go before the application does.
Program *g_program = nullptr;

Program &program()
{
    return *g_program;
}

void OpenDopage(benchmark::State &state)
{
    const QString folder = makeDopingFile(int(state.range(0)));
    for (auto _ : state) {
        FrmDopage *window = program().open(folder);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        Program::deleteClosedWindows();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(fileSize(folder));
}

// The same list with its lines ended by a lone CR opens as fast.
void OpenDopageLoneCr(benchmark::State &state)
{
    const QString folder = makeDopingFile(int(state.range(0)), Saved::LoneCr);
    for (auto _ : state) {
        FrmDopage *window = program().open(folder);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        Program::deleteClosedWindows();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(fileSize(folder));
}

// A letter typed in the list looks for the next medicine starting with it, through every
// name when none does.
void firstLetterSearch(benchmark::State &state, Saved saved)
{
    FrmDopage *window = program().open(makeDopingFile(int(state.range(0)), saved));
    Program::deleteClosedWindows();
    auto *list = window->findChild<QListView *>(QStringLiteral("List1(0)"));
    for (auto _ : state)
        QTest::keyClick(list, Qt::Key_X);
}

void FirstLetterSearchCrLf(benchmark::State &state)
{
    firstLetterSearch(state, Saved::CrLf);
}

void FirstLetterSearchLoneCr(benchmark::State &state)
{
    firstLetterSearch(state, Saved::LoneCr);
}

// The largest files the reader accepts open within a second: the list stops at its limit.
void OpenDopageLargestFile(benchmark::State &state)
{
    const QString folder = makeLargestFile(Largest(state.range(0)));
    for (auto _ : state) {
        FrmDopage *window = program().open(folder);
        benchmark::DoNotOptimize(window);
        state.PauseTiming();
        Program::deleteClosedWindows();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(fileSize(folder));
}

// What any program pays to read the same file line by line.
void ReadLinesPlainLoop(benchmark::State &state)
{
    const QString folder = makeDopingFile(int(state.range(0)));
    for (auto _ : state) {
        QFile file(folder + QStringLiteral("/DOPAGE.TXT"));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("cannot read the data file");
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Latin1);
        QString line;
        qsizetype lines = 0;
        while (in.readLineInto(&line))
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
}

// Moving the selection shows the substances of the new medicine.
void selectionChange(benchmark::State &state, int pairs)
{
    FrmDopage *window = program().open(makeDopingFile(pairs));
    Program::deleteClosedWindows();
    auto *list = window->findChild<QListView *>(QStringLiteral("List1(0)"));
    QItemSelectionModel *selection = list->selectionModel();
    int row = pairs / 2;
    for (auto _ : state) {
        row = row == pairs / 2 ? pairs / 2 + 1 : pairs / 2;
        selection->setCurrentIndex(list->model()->index(row, 0),
                                   QItemSelectionModel::ClearAndSelect);
    }
}

BENCHMARK(OpenDopage)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(OpenDopageLoneCr)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(ReadLinesPlainLoop)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(FirstLetterSearchCrLf)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FirstLetterSearchLoneCr)->Arg(100'000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(OpenDopageLargestFile)
    ->ArgName("kind")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
void SelectionChangeAmong100(benchmark::State &state)
{
    selectionChange(state, 100);
}

// The longest list a file gives.
void SelectionChangeAmongTheMost(benchmark::State &state)
{
    selectionChange(state, DataFile::MaxEntries);
}

BENCHMARK(SelectionChangeAmong100)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(SelectionChangeAmongTheMost)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The peak resident memory of this process so far, in bytes (the high-water mark of its own
// address space, which starts afresh at exec).
long ownPeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() * 1024L;
    }
    return -1;
}

// The child side of the memory measure: the program with the doping window open on a folder;
// it writes its peak memory and goes at once.
[[noreturn]] void openAndExit(int argc, char **argv, const char *folder)
{
    QApplication app(argc, argv);
    setupApplication(app);
    Program p;
    g_program = &p;
    program().open(QString::fromLocal8Bit(folder));
    std::printf("%ld\n", ownPeakMemory());
    std::fflush(stdout);
    _exit(0);
}

// Peak resident memory, in bytes, of this program started as a child that opens the window.
long peakMemory(const QString &folder)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char self[] = "/proc/self/exe";
    char flag[] = "--child-open";
    QByteArray path = folder.toLocal8Bit();
    char *args[] = {self, flag, path.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(out[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    bool ok = false;
    const long peak = answer.trimmed().toLong(&ok);
    return ok ? peak : -1;
}

void printMemory(int pairs, double goal)
{
    const QString folder = makeDopingFile(pairs);
    QTemporaryDir empty;
    const double size = double(fileSize(folder));
    const long withFile = peakMemory(folder);
    const long withoutFile = peakMemory(empty.path());
    if (withFile < 0 || withoutFile < 0) {
        std::printf("memory: the child process failed\n");
        return;
    }
    const double ratio = double(withFile - withoutFile) / size;
    std::printf("memory for %d pairs: file %.1f MB, peak %.1f MB, without the file %.1f MB\n",
                pairs, size / 1e6, withFile / 1e6, withoutFile / 1e6);
    std::printf("ratio (peak - peak without the file) / file size: %.3f (goal: at most %.2f) "
                "%s\n",
                ratio, goal, ratio <= goal ? "met" : "NOT MET");
    std::printf("ratio peak / file size: %.3f\n", double(withFile) / size);
}

// Each of the largest files opens within a few hundred MB, the file itself included.
void printLargestFilesMemory()
{
    constexpr double Goal = 600e6;
    const char *const names[] = {"empty lines", "comment lines", "UTF-16 empty lines"};
    for (const Largest kind :
         {Largest::EmptyLines, Largest::CommentLines, Largest::Utf16EmptyLines}) {
        const long peak = peakMemory(makeLargestFile(kind));
        std::printf("memory for %.0f MB of %s: peak %.1f MB (goal: at most %.0f MB) %s\n",
                    double(DataFile::MaxSize) / 1e6, names[int(kind)], peak / 1e6, Goal / 1e6,
                    peak >= 0 && peak <= Goal ? "met" : "NOT MET");
    }
}

// Each measure, in milliseconds, taken in turn round after round (the order reversed every other
// round, so that none always follows another), after two rounds that are not counted: all of
// them see the same machine, its load and its caches. The times of each, round by round.
std::vector<std::vector<double>> alternated(const std::vector<std::function<double()>> &measures,
                                            int rounds)
{
    std::vector<std::vector<double>> times(measures.size());
    for (int round = -2; round < rounds; ++round) {
        for (size_t turn = 0; turn < measures.size(); ++turn) {
            const size_t i = round % 2 == 0 ? turn : measures.size() - 1 - turn;
            const double ms = measures[i]();
            if (round >= 0)
                times[i].push_back(ms);
        }
    }
    return times;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The median of the ratios of the two measures of each round: a round's two measures are taken
// side by side, and a slower or busier moment of the machine slows both.
double medianRatio(const std::vector<double> &measured, const std::vector<double> &baseline)
{
    std::vector<double> ratios;
    for (size_t i = 0; i < measured.size() && i < baseline.size(); ++i)
        ratios.push_back(measured[i] / baseline[i]);
    return median(ratios);
}

double millisecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The doping window opened on the folder's list, until it is painted; closing it is not timed.
double openTime(const QString &folder)
{
    const double ms = millisecondsOf([&] { benchmark::DoNotOptimize(program().open(folder)); });
    Program::deleteClosedWindows();
    return ms;
}

// The program's reader: the file found, read and every line decoded.
double readerTime(const QString &folder)
{
    return millisecondsOf(
        [&] { benchmark::DoNotOptimize(DataFile::read(folder, DopingList::FileName).lines()); });
}

// What any program pays for the same lines: the whole file read, decoded at once, split at its
// CR LF. Its Windows-1252 text is decoded as Latin-1, the fastest decoder Qt has, which reads
// the benchmark's letters the same way.
double floorTime(const QString &folder, Saved saved)
{
    return millisecondsOf([&] {
        QFile file(folder + QStringLiteral("/DOPAGE.TXT"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark's data file");
        const QByteArray bytes = file.readAll();
        const QString text = saved == Saved::Utf16
                                 ? QString(QStringDecoder(QStringConverter::Utf16).decode(bytes))
                                 : QString::fromLatin1(bytes);
        benchmark::DoNotOptimize(text.split(QStringLiteral("\r\n")));
    });
}

// The file's bytes alone, read whole into memory.
double bytesTime(const QString &folder)
{
    return millisecondsOf([&] {
        QFile file(folder + QStringLiteral("/DOPAGE.TXT"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark's data file");
        benchmark::DoNotOptimize(file.readAll());
    });
}

// The same list saved in Windows-1252 and in UTF-16, opened side by side, and the reader against
// its floor on each. What the UTF-16 file costs more than the other is set beside what reading
// its bytes alone costs more: the file is twice as large.
void printUtf16AgainstCrLf(int pairs, int rounds)
{
#ifdef __GLIBC__
    // The C library takes a large block from fresh pages of the system, each zeroed when first
    // touched, unless it is smaller than the largest one freed so far, which it then takes from
    // pages it keeps. With the two files in turn, the smaller file's arrays would come from pages
    // that the larger one's left, and only the larger one would pay for fresh pages; the program
    // reading its one file gets fresh pages at every opening. The threshold is fixed at the C
    // library's own first value, so that both files' arrays are fresh pages, as in the program.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    const QString crlf = makeDopingFile(pairs, Saved::CrLf);
    const QString utf16 = makeDopingFile(pairs, Saved::Utf16);
    const auto open = alternated({[&] { return openTime(crlf); }, [&] { return openTime(utf16); }},
                                 rounds);
    const auto read = alternated({
                                     [&] { return readerTime(crlf); },
                                     [&] { return floorTime(crlf, Saved::CrLf); },
                                     [&] { return readerTime(utf16); },
                                     [&] { return floorTime(utf16, Saved::Utf16); },
                                 },
                                 rounds);
    const auto bytes = alternated({[&] { return bytesTime(crlf); },
                                   [&] { return bytesTime(utf16); }},
                                  rounds);
    std::printf("%d pairs, Windows-1252 CR LF (%.1f MB) and UTF-16 (%.1f MB), %d rounds taken in "
                "turn, medians:\n",
                pairs, double(fileSize(crlf)) / 1e6, double(fileSize(utf16)) / 1e6, rounds);
    std::printf("  window opened: CR LF %.2f ms, UTF-16 %.2f ms\n", median(open[0]),
                median(open[1]));
    std::printf("  every line read: reader %.2f ms against a floor of %.2f ms (CR LF), reader "
                "%.2f ms against %.2f ms (UTF-16)\n",
                median(read[0]), median(read[1]), median(read[2]), median(read[3]));
    std::printf("  the file's bytes alone read: CR LF %.2f ms, UTF-16 %.2f ms\n", median(bytes[0]),
                median(bytes[1]));
    std::printf("  UTF-16 against CR LF: the window opened in %+.2f ms, the bytes alone read in "
                "%+.2f ms\n",
                median(open[1]) - median(open[0]), median(bytes[1]) - median(bytes[0]));
    constexpr double Goal = 1.2;
    const double ratio = medianRatio(open[1], open[0]);
    std::printf("ratio window opened UTF-16 / CR LF: %.3f (goal: at most %.2f) %s\n", ratio, Goal,
                ratio <= Goal ? "met" : "NOT MET");
    std::printf("ratio reader / readAll-decode-split floor: CR LF %.3f, UTF-16 %.3f\n",
                medianRatio(read[0], read[1]), medianRatio(read[2], read[3]));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child-open") == 0)
        openAndExit(argc, argv, argv[2]);

    QApplication app(argc, argv);
    setupApplication(app);
    Program p;
    g_program = &p;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("OpenDopage", "ReadLinesPlainLoop", 3.0);
    reporter.printRatio("OpenDopageLoneCr", "OpenDopage", 1.2);
    reporter.printRatio("FirstLetterSearchLoneCr", "FirstLetterSearchCrLf", 1.2);
    // The same cost whatever the length of the list, measurement noise aside.
    reporter.printRatio("SelectionChangeAmongTheMost", "SelectionChangeAmong100", 1.2);
    printUtf16AgainstCrLf(100'000, 41);
    benchmark::Shutdown();
    std::printf("peak memory of the benchmark process: %.1f MB\n", ownPeakMemory() / 1e6);
    printMemory(DataFile::MaxEntries, 4.0);
    printLargestFilesMemory();
    return 0;
}
