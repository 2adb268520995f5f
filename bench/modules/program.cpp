// The program's first opening of a module, for the module benchmark: the module's file checked
// (its headers and its digest), then opened and its entry point found, as the first metronome
// start or the first print does (ProgramModule::entry).
//
//   bench_moduleopen_program <module file> <entry point>
// prints the microseconds of the opening; fails if the entry point was not found.

#include "engine/programmodule.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const auto start = std::chrono::steady_clock::now();
    ProgramModule module(file);
    const bool found = module.entry(argv[2]) != nullptr;
    const auto end = std::chrono::steady_clock::now();
    if (!found) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(module.errorString()));
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::micro>(end - start).count());
    return 0;
}
