#include "app/application.h"
#include "bench/ratio.h"
#include "explain/explanationwindows.h"
#include "shell/mdiform1.h"
#include "tools/conversion/engine/conversionlist.h"
#include "tools/conversion/frmconv.h"
#include "tools/doping/engine/dopinglist.h"
#include "tools/doping/frmdopage.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <map>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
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

// The costliest data files the reader still accepts, as large as it takes (UTF-16 when the mark
// is given), each both DOPAGE.TXT and Conv.txt: more entries than a list takes (empty lines),
// more lines than it reads (comment lines), one line of all of it, or lines of 1 340 characters,
// which a list keeps whole up to its limit (100 000 medicines, or all 50 000 measurements).
enum class Largest { EmptyLines, CommentLines, Utf16EmptyLines, OneLongLine, LongLines };
const char *const LargestNames[] = {"empty lines", "comment lines", "UTF-16 empty lines",
                                    "one line", "long lines kept whole"};

QString makeLargestFile(Largest kind)
{
    static std::map<Largest, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[kind];
    if (folder)
        return folder->path();
    folder = std::make_unique<QTemporaryDir>();
    QFile file(folder->filePath(QStringLiteral("DOPAGE.TXT")));
    if (!file.open(QIODevice::WriteOnly)
        || !QFile::link(file.fileName(), folder->filePath(QStringLiteral("Conv.txt"))))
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
    case Largest::OneLongLine:
        // A hole: no disk space, and zeros to read.
        file.write("A");
        file.resize(DataFile::MaxSize);
        return folder->path();
    case Largest::LongLines:
        line = QByteArray(DataFile::MaxSize / (2 * DataFile::MaxEntries) - 2, 'a') + "\r\n";
        break;
    }
    file.write(mark);
    const QByteArray block = line.repeated(int((1 << 20) / line.size()));
    while (file.size() + block.size() <= DataFile::MaxSize)
        file.write(block);
    while (file.size() + line.size() <= DataFile::MaxSize)
        file.write(line);
    file.flush();
    return folder->path();
}

// The smallest list, one entry in each file: what the window takes for any list.
QString makeOneEntryFiles()
{
    static QTemporaryDir folder;
    QFile doping(folder.filePath(QStringLiteral("DOPAGE.TXT")));
    QFile conversion(folder.filePath(QStringLiteral("Conv.txt")));
    if (!doping.open(QIODevice::WriteOnly) || !conversion.open(QIODevice::WriteOnly))
        qFatal("cannot write the benchmark's data file");
    doping.write("M\xE9"
                 "dicament\r\nsubstance\r\n");
    conversion.write("Dosage\r\ng/l\r\nmmol/l\r\n1\r\n");
    return folder.path();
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

    enum class Tool { Doping, Conversion };

    ChildWindow *open(const QString &folder, Tool tool = Tool::Doping)
    {
        const QString name = tool == Tool::Doping ? QStringLiteral("frmDopage")
                                                  : QStringLiteral("frmConv");
        m_main->registerTool(name, [folder, tool](ExplanationWindows &e) -> ChildWindow * {
            if (tool == Tool::Doping)
                return new FrmDopage(e, folder);
            return new FrmConv(e, folder);
        });
        ChildWindow *window = m_main->openTool(name);
        // Shown means laid out and painted.
        window->repaint();
        QApplication::processEvents();
        return window;
    }

    // The first line of the instructions that the window wrote.
    QString instructions() const
    {
        ChildWindow *info = m_main->explanations().window(ExplanationWindows::Window::Info);
        auto *text = info ? info->findChild<QLabel *>(QStringLiteral("lblInfo")) : nullptr;
        return text ? text->text().section(QLatin1Char('\n'), 0, 0) : QString();
    }

    // The closed windows really go: outside an event loop Qt keeps them until told.
    static void deleteClosedWindows()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private:
    std::unique_ptr<MDIForm1> m_main;
};

// How the C library hands out large blocks in the measures of the two files side by side. As
// the program has it: once a large block is freed, the threshold above which a block is fresh
// pages of the system rises to its size, and later blocks come from pages the library already
// has, for the window and the floors alike. Pinned at its first value (128 KiB, by
// GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072, for a process of its own): every large
// block is fresh pages, each zeroed by the system when first touched, as in a process that has
// freed no large block yet.
const char *const DefaultAllocator = "the C library's allocator as the program has it";
const char *const FreshPages = "every block over 128 KiB in fresh pages (mmap threshold pinned)";

void printUtf16AgainstCrLf(int pairs, int rounds, const char *allocator);

// The address space, as "ulimit -v" limits it, that a list stopped at its limit opens within.
constexpr rlim_t LimitedAddressSpace = rlim_t(300) * 1000 * 1000;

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
        ChildWindow *window = program().open(folder);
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
        ChildWindow *window = program().open(folder);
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
    ChildWindow *window = program().open(makeDopingFile(int(state.range(0)), saved));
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

// The largest files the reader accepts open within a second: the list stops at its limit, a long
// line is read past.
void OpenDopageLargestFile(benchmark::State &state)
{
    const QString folder = makeLargestFile(Largest(state.range(0)));
    for (auto _ : state) {
        ChildWindow *window = program().open(folder);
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
    ChildWindow *window = program().open(makeDopingFile(pairs));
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
    ->DenseRange(0, 3)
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

// A figure of this process's memory from /proc/self/status, in bytes ("VmHWM", "VmRSS").
long ownMemory(const char *figure)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name = QByteArray(figure) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong() * 1024L;
    }
    return -1;
}

// The peak resident memory of this process so far, in bytes (the high-water mark of its own
// address space, which starts afresh at exec).
long ownPeakMemory()
{
    return ownMemory("VmHWM");
}

// What the C library has handed out and not been given back, in bytes.
long heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return long(heap.uordblks + heap.hblkhd);
}

// The high-water mark starts again from the memory resident now; whether the system let it.
bool resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1 && clear.flush();
}

Program::Tool toolNamed(const char *name)
{
    return std::strcmp(name, "conversion") == 0 ? Program::Tool::Conversion : Program::Tool::Doping;
}

// The child side of the memory measures: the program with a window open on a folder; it writes
// what it measured and goes at once. "--child-open FOLDER": its peak memory. "--child-growth
// TOOL FOLDER": how far its resident memory rose above what it was before the window opened,
// at the peak, and what the window keeps of the C library's memory once open. "--child-limited
// TOOL FOLDER": the whole program within 300 MB of address space, as "ulimit -v" sets it; the
// window's entries and the first line of its instructions. "--child-fresh-pages ROUNDS": the
// two files side by side (printUtf16AgainstCrLf), run with the C library's threshold pinned.
[[noreturn]] void childAndExit(int argc, char **argv)
{
    const QByteArray mode = argv[1];
    if (mode == "--child-limited") {
        const rlimit limit{LimitedAddressSpace, LimitedAddressSpace};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(2);
    }
    QApplication app(argc, argv);
    setupApplication(app);
    Program p;
    g_program = &p;
    if (mode == "--child-fresh-pages") {
        printUtf16AgainstCrLf(100'000, std::atoi(argv[2]), FreshPages);
    } else if (mode == "--child-open") {
        program().open(QString::fromLocal8Bit(argv[2]));
        std::printf("%ld\n", ownPeakMemory());
    } else {
        const Program::Tool tool = toolNamed(argv[2]);
        const QString folder = QString::fromLocal8Bit(argv[3]);
        if (mode == "--child-growth") {
            const long heapBefore = heapInUse();
            const long residentBefore = ownMemory("VmRSS");
            if (!resetPeakMemory())
                _exit(3);
            program().open(folder, tool);
            std::printf("%ld %ld\n", ownPeakMemory() - residentBefore, heapInUse() - heapBefore);
        } else {
            ChildWindow *window = program().open(folder, tool);
            auto *list = window->findChild<QListView *>(QStringLiteral("List1(0)"));
            std::printf("%d|%s\n", list ? list->model()->rowCount() : -1,
                        program().instructions().toUtf8().constData());
        }
    }
    std::fflush(stdout);
    _exit(0);
}

// What this program, started as a child with these arguments and these variables added to its
// environment, wrote; nothing when it failed.
std::optional<QByteArray> runChild(const std::vector<QByteArray> &arguments,
                                   const std::vector<QByteArray> &variables = {})
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char self[] = "/proc/self/exe";
    std::vector<QByteArray> kept = arguments;
    std::vector<char *> args{self};
    for (QByteArray &argument : kept)
        args.push_back(argument.data());
    args.push_back(nullptr);
    std::vector<QByteArray> keptVariables = variables;
    std::vector<char *> env;
    for (char **e = environ; *e; ++e) {
        const bool replaced = std::any_of(keptVariables.begin(), keptVariables.end(),
                                          [&](const QByteArray &v) {
                                              return std::strncmp(*e, v.constData(),
                                                                  size_t(v.indexOf('=') + 1))
                                                     == 0;
                                          });
        if (!replaced)
            env.push_back(*e);
    }
    for (QByteArray &variable : keptVariables)
        env.push_back(variable.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, got);
    close(out[0]);
    if (spawned != 0)
        return std::nullopt;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer.trimmed();
}

// Peak resident memory, in bytes, of this program started as a child that opens the window.
long peakMemory(const QString &folder)
{
    const std::optional<QByteArray> answer = runChild({"--child-open", folder.toLocal8Bit()});
    bool ok = false;
    const long peak = answer ? answer->toLong(&ok) : -1;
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

// How far a window's opening raised the memory, at its peak, and what the window keeps, both
// above the same window opened on a list of one entry (the floor: the program, the window, its
// widgets and what the reader needs to read at all). In bytes; nothing when a child failed.
struct Growth
{
    long peak;
    long kept;
};

std::optional<Growth> growth(Program::Tool tool, const QString &folder)
{
    const QByteArray name = tool == Program::Tool::Doping ? "doping" : "conversion";
    const auto measure = [&](const QString &in) -> std::optional<Growth> {
        const std::optional<QByteArray> answer = runChild(
            {"--child-growth", name, in.toLocal8Bit()});
        const QList<QByteArray> figures = answer ? answer->split(' ') : QList<QByteArray>();
        if (figures.size() != 2)
            return std::nullopt;
        return Growth{figures[0].toLong(), figures[1].toLong()};
    };
    const std::optional<Growth> file = measure(folder);
    const std::optional<Growth> floor = measure(makeOneEntryFiles());
    if (!file || !floor)
        return std::nullopt;
    return Growth{file->peak - floor->peak, file->kept - floor->kept};
}

// Each of the largest files opens with a peak of memory at most twice what the window keeps of
// it, give or take the grain of the measure (a megabyte: pages, and what the window paints of
// a longer first entry); a list stopped at its limit opens within 300 MB of address space, as a
// whole program run under "ulimit -v", and says so.
void printLargestFilesMemory()
{
    constexpr double Grain = 1e6;
    for (const Program::Tool tool : {Program::Tool::Doping, Program::Tool::Conversion}) {
        const bool doping = tool == Program::Tool::Doping;
        const QString fileName = doping ? DopingList::FileName : ConversionList::FileName;
        for (const Largest kind :
             {Largest::EmptyLines, Largest::CommentLines, Largest::Utf16EmptyLines,
              Largest::OneLongLine, Largest::LongLines}) {
            const QString folder = makeLargestFile(kind);
            const std::optional<Growth> measured = growth(tool, folder);
            std::printf("memory for %s of %.0f MB of %s: ", qPrintable(fileName),
                        double(DataFile::MaxSize) / 1e6, LargestNames[int(kind)]);
            if (!measured) {
                std::printf("the child process failed NOT MET\n");
                continue;
            }
            const bool met = measured->peak <= 2 * measured->kept + Grain;
            std::printf("peak %+.1f MB, kept %+.1f MB (goal: peak at most 2 x kept + %.0f MB) "
                        "%s\n",
                        measured->peak / 1e6, measured->kept / 1e6, Grain / 1e6,
                        met ? "met" : "NOT MET");
            if (kind == Largest::LongLines)
                continue; // kept whole: a list of 256 MB does not fit in 300 MB
            const std::optional<QByteArray> limited = runChild(
                {"--child-limited", doping ? "doping" : "conversion", folder.toLocal8Bit()});
            const QString shown = limited ? QString::fromUtf8(*limited) : QString();
            // Empty lines are entries past the limit; comment lines, lines past it.
            const bool capped = kind != Largest::OneLongLine;
            const int entries = kind == Largest::CommentLines ? 0 : DataFile::MaxEntries;
            const QString expected = QStringLiteral("%1|%2").arg(entries).arg(
                entriesLeftOutNote(fileName, doping ? QStringLiteral("médicaments")
                                                    : QStringLiteral("dosages")));
            const bool opened = limited && (capped ? shown == expected : !shown.startsWith("-1"));
            std::printf("  within %.0f MB of address space: %s %s\n",
                        double(LimitedAddressSpace) / 1e6,
                        limited ? qPrintable(shown.section(QLatin1Char('|'), 0, 0)
                                             + " entries, instructions: "
                                             + shown.section(QLatin1Char('|'), 1).left(40))
                                : "the child process failed",
                        opened ? "met" : "NOT MET");
        }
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
void printUtf16AgainstCrLf(int pairs, int rounds, const char *allocator)
{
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
                "turn, %s, medians:\n",
                pairs, double(fileSize(crlf)) / 1e6, double(fileSize(utf16)) / 1e6, rounds,
                allocator);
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
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0)
        childAndExit(argc, argv);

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
    constexpr int Rounds = 41;
    printUtf16AgainstCrLf(100'000, Rounds, DefaultAllocator);
    // The same again in a process of its own, every large block in fresh pages.
    const std::optional<QByteArray> fresh
        = runChild({"--child-fresh-pages", QByteArray::number(Rounds)},
                   {"GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072"});
    std::printf("%s\n", fresh ? fresh->constData() : "fresh pages: the child process failed");
    benchmark::Shutdown();
    std::printf("peak memory of the benchmark process: %.1f MB\n", ownPeakMemory() / 1e6);
    printMemory(DataFile::MaxEntries, 4.0);
    printLargestFilesMemory();
    return 0;
}
