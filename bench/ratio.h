#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// Runs every benchmark of the program and then prints how the measured one compares with its
// baseline, both run in the same binary, as "ratio <measured> / <baseline>: <value>".
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_seconds[run.run_name.function_name] = run.real_accumulated_time / run.iterations;
        }
    }

    // Prints the ratio and returns it (0 when either benchmark did not run).
    double printRatio(const std::string &measured, const std::string &baseline, double goal) const
    {
        const auto m = m_seconds.find(measured);
        const auto b = m_seconds.find(baseline);
        if (m == m_seconds.end() || b == m_seconds.end() || b->second <= 0)
            return 0;
        const double ratio = m->second / b->second;
        std::printf("ratio %s / %s: %.3f (goal: at most %.2f) %s\n", measured.c_str(),
                    baseline.c_str(), ratio, goal, ratio <= goal ? "met" : "NOT MET");
        return ratio;
    }

private:
    std::map<std::string, double> m_seconds;
};
