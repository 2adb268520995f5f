#include "tools/reference/conversion.h"

namespace conversion {

std::optional<QString> convertir(QStringView typed, Decimal facteur, Direction direction)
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
    const std::optional<Decimal> fixed = Decimal::fromDouble(result);
    if (!fixed)
        return std::nullopt;
    std::optional<QString> text = Arrondi(*fixed);
    if (text && text->startsWith(QLatin1Char(' ')))
        text->remove(0, 1);
    return text;
}

} // namespace conversion
