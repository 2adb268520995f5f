#pragma once

#include "engine/numbers.h"

#include <QString>
#include <QStringView>

#include <array>
#include <variant>

namespace ruffier {

// The three 15-second pulse counts as typed: at rest, after the squats, after one minute of
// seated recovery.
using Counts = std::array<QStringView, 3>;

// Whether Enter in the last field may compute: no count is left empty (or blank). An empty
// field is not a fault, only a count not typed yet; whatever else is typed is computed or told.
bool countsPresent(const Counts &counts);

// Both indices with the counts they were computed from, so that whatever reports them says
// what the computation took.
struct Indices
{
    Decimal ruffier;
    Decimal ruffierDickson;
    std::array<double, 3> wholeCounts; // beats in 15 seconds, each rounded down
    std::array<double, 3> readCounts;  // each count as read, decimals included
};

// Why the counts gave no indices. The field is the first one that could not be used.
struct CountProblem
{
    enum class Kind {
        Unreadable, // not a number in the French regional format
        Zero,       // 0 typed ("0", "00", "0,0"): no pulse was counted
        Negative,   // a pulse count below zero
        TooLow,     // fewer beats than any pulse gives in 15 seconds
        TooHigh,    // more than any pulse gives in 15 seconds: most likely a rate per minute
    };
    Kind kind;
    int field;
};

// The whole counts a pulse can give in 15 seconds, limits included: from 6 (24 a minute, the
// slowest resting heart of an athlete) to 40 at rest (160 a minute, a heart no one starts the
// test with) and to 60 after the squats (240 a minute, beyond any heart's maximum). A rate per
// minute typed in their place (72 at rest, 120 after the effort) lies above them.
struct CountRange
{
    int lowest;
    int highest;
};
CountRange plausibleCount(int field);

// Both indices from the counts read in the French regional format, each rounded down to a
// whole count and taken four times to give beats per minute; none from a count out of its
// plausible range.
std::variant<Indices, CountProblem> computeIndices(const Counts &counts);

// What the window tells the user when the counts cannot be used, naming the count.
QString problemText(const CountProblem &problem);

} // namespace ruffier
