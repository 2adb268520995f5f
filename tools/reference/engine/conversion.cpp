#include "tools/reference/engine/conversion.h"

namespace conversion {

std::optional<Converted> convertir(QStringView typed, Decimal facteur, Direction direction)
{
    // A factor of 0 comes from a broken record: 0 in one direction and a division by zero in
    // the other would both show a wrong concentration.
    if (facteur.isZero())
        return std::nullopt;
    const std::optional<double> value = lireNombreSaisi(typed);
    if (!value)
        return std::nullopt;
    const double f = facteur.toDouble();
    const double result = direction == Direction::MassToMolar ? *value * f : *value / f;
    const std::optional<Decimal> converted = Decimal::fromDouble(result);
    if (!converted)
        return std::nullopt;
    return Converted{*converted, Decimal::fromDouble(*value)};
}

} // namespace conversion
