#pragma once

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <array>
#include <variant>

namespace ruffier {

// The three 15-second pulse counts as typed: at rest, after the squats, after one minute of
// seated recovery.
using Counts = std::array<QStringView, 3>;

// Whether Enter in the last field may compute: every count starts with a non-zero number read
// as a typed value, point or comma (an empty field, a 0, "0,0" or a text without digits blocks).
bool countsPresent(const Counts &counts);

struct Indices
{
    Decimal ruffier;
    Decimal ruffierDickson;
};

// Why the counts gave no indices. The field is the first one that could not be used.
struct CountProblem
{
    enum class Kind {
        Unreadable, // not a number in the regional format
        Negative,   // a pulse count below zero
        TooLarge,   // beyond what the computation can hold
    };
    Kind kind;
    int field;
};

// Both indices from the counts read in the regional number format, each rounded down to a
// whole count and taken four times to give beats per minute.
std::variant<Indices, CountProblem> computeIndices(const Counts &counts);

// What the window tells the user when the counts cannot be used.
QString problemText(const CountProblem &problem);

} // namespace ruffier
