/*
 * Runs the same additions, subtractions and multiplications through two implementations of
 * overflow-checked arithmetic and compares both with one expected result. For 16 bits the
 * expectation is computed in 64 bits, where nothing can overflow, so a whole grid of pairs can be
 * tried. No wider standard type exists for 64 bits, so there the expected results are written out
 * in a table. An empty optional stands for a refused operation throughout.
 */
#include "engine/checkedarithmetic.h"
#include "tests/common/coreprinters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The compiler's built-ins and the portable forms must agree, and both must refuse exactly the
// results that leave the type.

namespace {

using testing_support::PrintTo;

// The value also appears as a number in the failure messages of the 16-bit test: 0 adds, 1
// subtracts, 2 multiplies.
enum class Op { Add, Subtract, Multiply };

template<typename T>
std::optional<T> viaBuiltins(Op op, T a, T b)
{
    switch (op) {
    case Op::Add:
        return checked::add(a, b);
    case Op::Subtract:
        return checked::subtract(a, b);
    case Op::Multiply:
        // Multiplication is answered after the switch, so the function ends in a return whatever
        // the value of op.
        break;
    }
    return checked::multiply(a, b);
}

// Has the same shape as viaBuiltins, so that one row of operands can be put to both forms and a
// disagreement shows which of them is wrong.
template<typename T>
std::optional<T> viaPortable(Op op, T a, T b)
{
    switch (op) {
    case Op::Add:
        return checked::portable::add(a, b);
    case Op::Subtract:
        return checked::portable::subtract(a, b);
    case Op::Multiply:
        break;
    }
    return checked::portable::multiply(a, b);
}

// --- 16 bits: every pair of edge values against the same operation in 64 bits ------------

TEST(CheckedSixteenBits, EveryPairOfEdgeValuesAsInWideArithmetic)
{
    constexpr std::int16_t Min = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t Max = std::numeric_limits<std::int16_t>::max();
    // 181 × 181 fits, 182 × 182 does not; 256 × 128 is one past the top.
    const std::vector<std::int16_t> values{Min, Min + 1, -32618, -256,  -182,    -181, -128,
                                           -2,  -1,      0,      1,     2,       128,  181,
                                           182, 256,     3000,   32668, Max - 1, Max};
    for (const Op op : {Op::Add, Op::Subtract, Op::Multiply}) {
        for (const std::int16_t a : values) {
            for (const std::int16_t b : values) {
                // The left operand is widened before the operation. The largest magnitude possible
                // is 32768 × 32768 = 2^30, far inside 64 bits, so this reference value is exact.
                const std::int64_t wide = op == Op::Add        ? std::int64_t(a) + b
                                          : op == Op::Subtract ? std::int64_t(a) - b
                                                               : std::int64_t(a) * b;
                // The cast back to 16 bits happens only once the range is known to hold. For
                // example, -256 × 128 = -32768 is kept, while 256 × 128 = 32768 becomes nullopt.
                const std::optional<std::int16_t> expected = wide < Min || wide > Max
                                                                 ? std::nullopt
                                                                 : std::optional(std::int16_t(wide));
                const std::string where = "op " + std::to_string(int(op)) + ": " + std::to_string(a)
                                          + ", " + std::to_string(b);
                EXPECT_EQ(viaBuiltins(op, a, b), expected) << where;
                EXPECT_EQ(viaPortable(op, a, b), expected) << where;
            }
        }
    }
}

// --- 64 bits: the edges the fixed-point type meets ----------------------------------------

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

struct WideRow
{
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits only.
    const char *name;
    Op op;
    std::int64_t a, b;
    // nullopt when the exact result does not fit in 64 bits.
    std::optional<std::int64_t> result;
};

class CheckedSixtyFourBits : public ::testing::TestWithParam<WideRow>
{};

TEST_P(CheckedSixtyFourBits, BuiltinsAndPortableFormsAgree)
{
    const WideRow &row = GetParam();
    EXPECT_EQ(viaBuiltins(row.op, row.a, row.b), row.result);
    EXPECT_EQ(viaPortable(row.op, row.a, row.b), row.result);
}

constexpr auto None = std::nullopt;

// The rows come mostly in pairs, the last result that fits and the first that does not. Max /
// 10000 is 922337203685477, and ten thousand times that fits, but one more gives
// 9223372036854780000, beyond Max at 9223372036854775807. Likewise 3037000499 squared fits and
// 3037000500 squared does not. Min times -1 stands in both orders because Min / -1 overflows too,
// so a check made by division has to treat that pair apart.
INSTANTIATE_TEST_SUITE_P(
    Edges, CheckedSixtyFourBits,
    ::testing::Values(WideRow{"AddToTop", Op::Add, Max - 1, 1, Max},
                      WideRow{"AddBeyondTop", Op::Add, Max, 1, None},
                      WideRow{"AddToBottom", Op::Add, Min + 1, -1, Min},
                      WideRow{"AddBelowBottom", Op::Add, Min, -1, None},
                      WideRow{"AddOpposites", Op::Add, Max, Min, -1},
                      WideRow{"SubtractToBottom", Op::Subtract, Min + 1, 1, Min},
                      WideRow{"SubtractBelowBottom", Op::Subtract, Min, 1, None},
                      WideRow{"SubtractBottomFromZero", Op::Subtract, 0, Min, None},
                      WideRow{"SubtractBottomFromMinusOne", Op::Subtract, -1, Min, Max},
                      WideRow{"SubtractBeyondTop", Op::Subtract, Max, -1, None},
                      WideRow{"MultiplyBottomByMinusOne", Op::Multiply, Min, -1, None},
                      WideRow{"MultiplyMinusOneByBottom", Op::Multiply, -1, Min, None},
                      WideRow{"MultiplyTopByMinusOne", Op::Multiply, Max, -1, -Max},
                      WideRow{"MultiplyBottomByOne", Op::Multiply, Min, 1, Min},
                      WideRow{"MultiplyBottomByZero", Op::Multiply, Min, 0, 0},
                      WideRow{"MultiplyZeroByBottom", Op::Multiply, 0, Min, 0},
                      WideRow{"MultiplyToBottom", Op::Multiply, Min / 2, 2, Min},
                      WideRow{"MultiplyBelowBottom", Op::Multiply, Min / 2 - 1, 2, None},
                      WideRow{"MultiplyNegativesToTop", Op::Multiply, -(Max / 2), -2, Max - 1},
                      WideRow{"MultiplyNegativesBeyondTop", Op::Multiply, Min / 2, -2, None},
                      WideRow{"TenThousandthsOfTheLargestWhole", Op::Multiply, Max / 10000, 10000,
                              Max / 10000 * 10000},
                      WideRow{"TenThousandthsBeyond", Op::Multiply, Max / 10000 + 1, 10000, None},
                      WideRow{"HundredfoldOfTheLowest", Op::Multiply, Min / 100, 100,
                              Min / 100 * 100},
                      WideRow{"HundredfoldBelow", Op::Multiply, Min / 100 - 1, 100, None},
                      WideRow{"SquareRootOfTheTop", Op::Multiply, 3037000499, 3037000499,
                              std::int64_t(3037000499) * 3037000499},
                      WideRow{"SquareBeyondTheTop", Op::Multiply, 3037000500, 3037000500, None}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
