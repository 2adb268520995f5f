#include "tools/ruffier/engine/ruffierindices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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

CountRange plausibleCount(int field)
{
    return CountRange{6, field == 0 ? 40 : 60};
}

std::variant<Indices, CountProblem> computeIndices(const Counts &counts)
{
    std::array<double, 3> whole{};
    std::array<double, 3> read{};
    for (int i = 0; i < 3; ++i) {
        const auto count = wholeCount(counts[std::size_t(i)]);
        if (const auto *kind = std::get_if<CountProblem::Kind>(&count))
            return CountProblem{*kind, i};
        const CountRange range = plausibleCount(i);
        const double value = std::get<Count>(count).whole;
        if (value < range.lowest)
            return CountProblem{CountProblem::Kind::TooLow, i};
        if (value > range.highest)
            return CountProblem{CountProblem::Kind::TooHigh, i};
        whole[std::size_t(i)] = value;
        read[std::size_t(i)] = std::get<Count>(count).read;
    }

    const double p0 = 4 * whole[0];
    const double p1 = 4 * whole[1];
    // The recovery pulse is kept as a 16-bit whole number, as it always was; within the
    // plausible counts it always fits.
    const auto p2 = static_cast<std::int16_t>(4 * whole[2]);

    const double ir = ((p0 + p1 + p2) - 200) / 10;
    const double ird = ((p1 - 70) + 2 * (p2 - p0)) / 10;
    // A few hundred at most: the fixed point holds them.
    return Indices{*Decimal::fromDouble(ir), *Decimal::fromDouble(ird), whole, read};
}

QString problemText(const CountProblem &problem)
{
    static const QString counts[3] = {QStringLiteral("Pouls au repos"),
                                      QStringLiteral("Pouls après l'effort"),
                                      QStringLiteral("Pouls après récupération")};
    const QString count = problem.field >= 0 && problem.field < 3 ? counts[problem.field]
                                                                  : QStringLiteral("Pouls");
    const CountRange range = plausibleCount(problem.field);
    const QString plausible = QStringLiteral(" improbable\u00a0: de %1 à %2 pulsations en 15 "
                                             "secondes")
                                  .arg(range.lowest)
                                  .arg(range.highest);
    // The space before the colon is one no line breaks at.
    switch (problem.kind) {
    case CountProblem::Kind::Unreadable:
        return count + QStringLiteral(" illisible\u00a0: tapez un nombre entier de pulsations.");
    case CountProblem::Kind::Zero:
        return count + QStringLiteral(" nul\u00a0: tapez les pulsations comptées en 15 secondes.");
    case CountProblem::Kind::Negative:
        return count + QStringLiteral(" négatif\u00a0: tapez un nombre entier de pulsations.");
    case CountProblem::Kind::TooLow:
        return count + plausible + QLatin1Char('.');
    case CountProblem::Kind::TooHigh:
        break;
    }
    return count + plausible + QStringLiteral(", pas par minute.");
}

} // namespace ruffier
