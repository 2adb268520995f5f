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
        TooLarge,   // beyond what the computation can hold
    };
    Kind kind;
    int field;
};

// Both indices from the counts read in the French regional format, each rounded down to a
// whole count and taken four times to give beats per minute.
std::variant<Indices, CountProblem> computeIndices(const Counts &counts);

// What the window tells the user when the counts cannot be used, naming the count.
QString problemText(const CountProblem &problem);

} // namespace ruffier
