/*
 * Reads the typed values as numbers and applies the Cockcroft and Gault formula to them.
 * readClearanceFields overwrites only the inputs it could read, so its flags tell fresh values
 * from older ones. Both ways into the formula end in cockcroftGault, and nullopt means no result.
 */
#include "tools/clearance/engine/clearance.h"

#include <cmath>
#include <limits>

std::optional<std::int16_t> lireEntierProche(QStringView text)
{
    const std::optional<double> value = lireNombreSaisi(text);
    if (!value)
        return std::nullopt;
    // Decided by hand rather than by the floating-point rounding mode, which the rest of the
    // process could have changed.
    double whole = std::floor(*value);
    // Since floor goes downwards, rest is never negative: 13.5 gives 13 and 0.5, and 13 is odd, so
    // 14. For -12.5, fmod(-13, 2) is -1, hence the test against 0 rather than 1.
    const double rest = *value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    // Tested after rounding, since 32767.5 becomes 32768; converting a double beyond the type's
    // range is undefined.
    if (whole < std::numeric_limits<std::int16_t>::min()
        || whole > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(whole);
}

ClearanceTyped readClearanceFields(ClearanceInputs &inputs, QStringView poids, QStringView age,
                                   QStringView creatinine)
{
    ClearanceTyped typed{lireDecimalSaisi(poids), lireDecimalSaisi(creatinine)};
    if (const auto value = lireEntierProche(poids)) {
        inputs.Poids = *value;
        typed.poidsRead = true;
    }
    if (const auto value = lireDecimalSaisi(age)) {
        inputs.Age = *value;
        typed.ageRead = true;
    }
    if (const auto value = lireEntierProche(creatinine)) {
        inputs.Creatinine = *value;
        typed.creatinineRead = true;
    }
    return typed;
}

std::optional<Decimal> computeClearance(const ClearanceInputs &in)
{
    if (in.Creatinine == 0)
        return std::nullopt;
    return cockcroftGault(in.Poids, in.Age, double(in.Creatinine), in.Sexe);
}

std::optional<Decimal> cockcroftGault(std::int16_t poids, Decimal age, double creatinineMgPerLitre,
                                      bool homme)
{
    if (age.isZero() || poids == 0 || creatinineMgPerLitre == 0)
        return std::nullopt;
    const double k = homme ? 7.2 : 8.8;
    // The numerator stays exact in the fixed-point type; an absurd age can push it out of range.
    const std::optional<Decimal> yearsLeft = Decimal::fromInt(140)->minus(age);
    const std::optional<Decimal> numerator = yearsLeft ? yearsLeft->times(poids) : std::nullopt;
    if (!numerator)
        return std::nullopt;
    // A man of 60 weighing 70 kg with 10 mg/l: 80 × 70 / 72 = 77.77.
    const double denominator = k * creatinineMgPerLitre;
    return Decimal::fromDouble(numerator->toDouble() / denominator);
}
