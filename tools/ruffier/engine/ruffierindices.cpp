#include "tools/ruffier/engine/ruffierindices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ruffier {

namespace {

struct Count
{
    double whole;
    double read;
};

// Largest whole count not greater than the regional number, or the reason there is none. A
// count typed as zero is told apart from a fraction of one, which counts as 0 per minute.
std::variant<Count, CountProblem::Kind> wholeCount(QStringView text)
{
    const std::optional<double> value = lireNombreRegional(text);
    if (!value)
        return CountProblem::Kind::Unreadable;
    if (*value == 0)
        return CountProblem::Kind::Zero;
    const double whole = std::floor(*value);
    if (whole < 0)
        return CountProblem::Kind::Negative;
    return Count{whole, *value};
}

} // namespace

bool countsPresent(const Counts &counts)
{
    return std::none_of(counts.begin(), counts.end(),
                        [](QStringView count) { return count.trimmed().isEmpty(); });
}

std::variant<Indices, CountProblem> computeIndices(const Counts &counts)
{
    std::array<double, 3> whole{};
    std::array<double, 3> read{};
    for (int i = 0; i < 3; ++i) {
        const auto count = wholeCount(counts[std::size_t(i)]);
        if (const auto *kind = std::get_if<CountProblem::Kind>(&count))
            return CountProblem{*kind, i};
        whole[std::size_t(i)] = std::get<Count>(count).whole;
        read[std::size_t(i)] = std::get<Count>(count).read;
    }

    const double p0 = 4 * whole[0];
    const double p1 = 4 * whole[1];
    // The recovery pulse is kept as a 16-bit whole number, as it always was; a count whose rate
    // does not fit is refused rather than wrapped.
    const double p2Rate = 4 * whole[2];
    if (p2Rate > std::numeric_limits<std::int16_t>::max())
        return CountProblem{CountProblem::Kind::TooLarge, 2};
    const auto p2 = static_cast<std::int16_t>(p2Rate);

    const double ir = ((p0 + p1 + p2) - 200) / 10;
    const double ird = ((p1 - 70) + 2 * (p2 - p0)) / 10;
    const std::optional<Decimal> ruffier = Decimal::fromDouble(ir);
    const std::optional<Decimal> dickson = Decimal::fromDouble(ird);
    if (!ruffier || !dickson) {
        const int field = whole[0] >= whole[1] ? 0 : 1;
        return CountProblem{CountProblem::Kind::TooLarge, field};
    }
    return Indices{*ruffier, *dickson, whole, read};
}

QString problemText(const CountProblem &problem)
{
    static const QString counts[3] = {QStringLiteral("Pouls au repos"),
                                      QStringLiteral("Pouls après l'effort"),
                                      QStringLiteral("Pouls après récupération")};
    const QString count = problem.field >= 0 && problem.field < 3 ? counts[problem.field]
                                                                  : QStringLiteral("Pouls");
    // The space before the colon is one no line breaks at.
    switch (problem.kind) {
    case CountProblem::Kind::Unreadable:
        return count + QStringLiteral(" illisible\u00a0: tapez un nombre entier de pulsations.");
    case CountProblem::Kind::Zero:
        return count + QStringLiteral(" nul\u00a0: tapez les pulsations comptées en 15 secondes.");
    case CountProblem::Kind::Negative:
        return count + QStringLiteral(" négatif\u00a0: tapez un nombre entier de pulsations.");
    case CountProblem::Kind::TooLarge:
        break;
    }
    return count + QStringLiteral(" trop grand\u00a0: tapez les pulsations en 15 secondes.");
}

} // namespace ruffier
