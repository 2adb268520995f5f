// The floor of the module benchmark: the same module opened by the system's loader alone and
// its entry point found, as ProgramModule does it, with no check of the file before.
//
//   bench_moduleopen_floor <module file> <entry point>
// prints the microseconds of the opening; fails if the entry point was not found.

#include <QCoreApplication>
#include <QLibrary>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const auto start = std::chrono::steady_clock::now();
    QLibrary library(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const bool found = library.load() && library.resolve(argv[2]);
    const auto end = std::chrono::steady_clock::now();
    if (!found) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(library.errorString()));
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::micro>(end - start).count());
    return 0;
}
